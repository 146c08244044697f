#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/game_setup/game_mode.h"
#include "protocol/lobby/report_records.h"
#include "protocol/lobby/user_records.h"
#include "protocol/room/room_records.h"
#include "service_harness/service_process.h"
#include "service_harness/test_client.h"

namespace wz::service {

// The game modes as the rooms of these tests carry them.
inline constexpr uint8_t kStrokePlay = ModeNumber(GameMode::kStrokePlay);
inline constexpr uint8_t kSkins = ModeNumber(GameMode::kSkins);
inline constexpr uint8_t kVegas = ModeNumber(GameMode::kVegas);

// A room as its honest host keeps it in these tests.
struct TestRoom {
  uint16_t number = 0;
  TestClient* host = nullptr;
  TRoomState state;
  std::vector<TestClient*> players;    // slot order, the host first
  std::vector<TestClient*> observers;  // joining order
};

// What a room plays for: its mode and bet, at the hard level on one hole.
struct RoomBet {
  uint8_t mode = kStrokePlay;
  uint16_t bet = 0;
};

// What the service gives a new account.
inline constexpr int32_t kStartingBalls = 10000;

// The room's one hole: every game here plays hole 0 of club 1's course 2.
inline constexpr uint8_t kTestClub = 1;
inline constexpr uint8_t kTestCourse = 2;
inline constexpr uint8_t kTestHole = 0;

// One forged move and whether it got through: a booking, a delivery or a login the service should
// have refused.
struct ForgedCase {
  const char* what;
  std::function<bool()> got_through;
};

// The sums of a service's books, read from its database.
struct BooksSums {
  bool read = false;
  std::map<std::string, int64_t> balls;          // by account
  std::map<std::string, int64_t> ledger_booked;  // what the ledger booked to each account
  int64_t house = 0;                             // commissions, penalty and power balls
  int64_t in_open_games = 0;                     // stakes open games hold
  int64_t open_games = 0;

  int64_t TotalBalls() const {
    int64_t total = 0;
    for (const auto& [user_id, count] : balls) total += count;
    return total;
  }
};
BooksSums ReadBooksSums(const std::filesystem::path& db_path);

// The real gameservice with its books in a database file, and clients that speak to it: honest
// steps as the lobby client takes them, and whatever a forged client sends instead.
class TrustTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Which server of the clients' table the service runs as: by default one whose bet tables let
  // rooms bet the hundreds these tests bet.
  virtual uint16_t ServerIndex() const { return 1; }

  // A client logged in as `id` (the password is the ID in lower case), kept for the test.
  TestClient& User(const std::string& id);
  // The service has dealt with everything the client sent before, and its answer to a request of
  // the user's own record has come: the record as the service holds it now. The service takes
  // each connection's bodies in order, not one connection's before another's: a look at what one
  // client's reports did to another user settles the reporting client first.
  TUserInfoRec Settle(TestClient& client);

  // One relay from a connection to another, as written (a forged client writes what it likes).
  void Relay(TestClient& from, const TestClient& to, const std::vector<uint8_t>& payload);
  // True when the payload, relayed from one client to another, reaches it.
  bool Delivered(TestClient& from, TestClient& to, const std::vector<uint8_t>& payload);
  // The next relay with the sub-code that reaches the client; empty when none comes.
  std::optional<std::vector<uint8_t>> NextRelay(TestClient& at, int32_t sub_code);

  // The honest room protocol.
  TestRoom CreateRoom(TestClient& host, RoomBet bet = {}, uint8_t places = kRoomPlayers);
  // The joiner asks the host, the host accepts and reports the room; true when both arrived.
  bool Join(TestRoom& room, TestClient& joiner, bool observer = false);
  // A room of the host and players who joined it, and the same with its game started.
  TestRoom RoomWith(TestClient& host, const std::vector<TestClient*>& players, RoomBet bet = {});
  TestRoom StartedRoom(TestClient& host, const std::vector<TestClient*>& players,
                       RoomBet bet = {});
  // The host's report of its room with its players, and the room's state sent to every member.
  void Report(TestRoom& room) { Report(*room.host, room.state); }
  // A report of a room as any client may write it.
  void Report(TestClient& reporter, const TRoomState& state);
  void Announce(TestRoom& room);
  // The host starts the game: it reports the room playing and sends each other player its
  // Start.ini; every player reports that it plays.
  void StartGame(TestRoom& room);
  // A player leaves by his own word and the host confirms it.
  void Leave(TestRoom& room, TestClient& leaver);
  // The game's end: the host's result, the room waiting again, everybody back in the room.
  void EndGame(TestRoom& room, const TGameResult& result);

  void KeepAlive(TestClient& client, uint8_t location, uint16_t room);
  void HoleScore(TestClient& player, const TestRoom& room, uint8_t strokes, uint8_t hole = kTestHole);
  void Transfer(TestClient& reporter, const std::string& other, int32_t amount,
                uint8_t kind = TRANSFER_SETTLEMENT);
  // A result of the room's one hole: each entry an ID, its total and whether it left.
  struct Line {
    std::string id;
    int16_t total = 0;
    bool left = false;
  };
  TGameResult Result(const TestRoom& room, const std::vector<Line>& lines) const;

  // The room as the service lists it; empty when it is not listed.
  std::optional<TRoomSummary> Listed(TestClient& asker, uint16_t number);
  // What the service booked: rows of hole scores of a user, read from its database.
  int64_t HoleScoresOf(const std::string& user_id);

  // The books balance: every account holds what it started with and what its ledger rows booked
  // to it, and the balls of all accounts, with what the house took and what open games still
  // hold, are what the accounts started with. `after` names the moment checked.
  void ExpectBooksBalance(const std::string& after);
  // Each forged case must not get through, and the books balance after each.
  void RunCases(const std::vector<ForgedCase>& cases);
  std::filesystem::path DatabasePath() const { return folder_ / "accounts.db"; }

  std::optional<ServiceProcess> service_;

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::unique_ptr<TestClient>> clients_;
};

// The payload a room member relays: a chat line.
std::vector<uint8_t> ChatPayload(uint16_t room, const std::string& text, int32_t color = 0);
// A game message: a link envelope with its sender, target and payload.
std::vector<uint8_t> GameMessage(uint16_t room, const std::string& sender,
                                 const std::vector<uint8_t>& game_payload,
                                 const std::string& target = "");
// The Start.ini text of the room's game for its player `my_no`, as the host writes it.
std::string StartText(const TRoomState& state, int32_t my_no);

}  // namespace wz::service
