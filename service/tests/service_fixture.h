#pragma once

#include <sqlite3.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/byte_codec.h"
#include "protocol/frame/packet_codes.h"
#include "protocol/frame/relay.h"
#include "protocol/game_setup/game_level.h"
#include "protocol/game_setup/game_mode.h"
#include "protocol/lobby/lobby_records.h"
#include "protocol/lobby/login_records.h"
#include "protocol/room/room_records.h"
#include "service_core.h"

namespace wz::service {

// A folder under /tmp that is removed with everything in it when the test ends.
class TempFolder {
 public:
  TempFolder() {
    char name[] = "/tmp/gameservice-test-XXXXXX";
    if (::mkdtemp(name) != nullptr) path_ = name;
  }
  ~TempFolder() {
    if (!path_.empty()) std::filesystem::remove_all(path_);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// An account store for a test; null, with the reason as a failure of the test, when it cannot be
// opened.
inline std::unique_ptr<AccountStore> OpenTestStore(const std::string& path, HashCost cost,
                                                   int32_t starting_balls) {
  Result<std::unique_ptr<AccountStore>> opened = AccountStore::Open(path, cost, starting_balls);
  if (!opened) {
    ADD_FAILURE() << opened.Error();
    return nullptr;
  }
  return std::move(opened.Value());
}

class RecordingOutbox final : public Outbox {
 public:
  void Send(int32_t conn, std::vector<uint8_t> body) override {
    sent.push_back({conn, std::move(body)});
  }
  void Close(int32_t conn) override { closed.push_back(conn); }

  // The bodies with a code sent to a connection, oldest first; taken out of the record.
  std::vector<std::vector<uint8_t>> Take(int32_t conn, int32_t code) {
    std::vector<std::vector<uint8_t>> bodies;
    for (auto it = sent.begin(); it != sent.end();) {
      if (it->first == conn && PacketCodeOf(it->second) == code) {
        bodies.push_back(std::move(it->second));
        it = sent.erase(it);
      } else {
        ++it;
      }
    }
    return bodies;
  }

  std::vector<std::pair<int32_t, std::vector<uint8_t>>> sent;
  std::vector<int32_t> closed;
};

// What a room's host reports of its game.
struct RoomGameSetting {
  GameLevel level = GameLevel::kHard;
  uint8_t club = 1;
  uint8_t course = 2;
};

// A service core on an account store that starts every account with 10000 balls.
class ServiceCoreTest : public testing::Test {
 protected:
  void SetUp() override { OpenService(":memory:"); }

  void OpenService(const std::string& db_path, ServiceSettings settings = {}) {
    accounts_ = OpenTestStore(db_path, HashCost::kThrowAway, 10000);
    ASSERT_TRUE(accounts_);
    core_ = std::make_unique<ServiceCore>(
        *accounts_, outbox_, clock_, [] { return 45000.25; }, std::move(settings));
  }

  // Opens connection `conn` and logs in as `user_id`.
  TUserKey Login(int32_t conn, const std::string& user_id) {
    core_->OnOpened(conn);
    LoginRequest request;
    request.key.UserID = user_id;
    request.password = *ScramblePassword("secret", user_id);
    core_->OnBody(conn, EncodeLoginRequest(request));
    const auto answers = outbox_.Take(conn, PKT_LOGIN);
    EXPECT_EQ(answers.size(), 1u);
    return answers.empty() ? TUserKey{} : DecodeLoginAnswer(answers[0])->key;
  }

  int32_t BallsOf(const std::string& user_id) { return accounts_->Find(user_id)->balls; }

  // The first player creates a room and the others join it through the join exchange, told the
  // room's terms; then the host reports it in the given state.
  uint16_t RoomWith(const std::vector<TUserKey>& players, uint8_t state = ROOMSTATE_PLAYING,
                    RoomGameSetting setting = {}, RoomTerms terms = {}) {
    RoomCreateRequest create;
    create.observers_allowed = 1;
    create.room.MaxPlayers = kRoomPlayers;
    core_->OnBody(players[0].ConnNo, EncodeRoomCreateRequest(create));
    const auto answer = outbox_.Take(players[0].ConnNo, PKT_ROOM_CREATE);
    EXPECT_EQ(answer.size(), 1u);
    ByteReader in{std::span(answer.at(0)).subspan(4)};
    const uint16_t number = in.U16();
    for (size_t i = 1; i < players.size(); ++i) Join(number, players[0], players[i], false, terms);
    ReportRoom(number, players, state, setting);
    return number;
  }

  // The joiner asks the host, and the host accepts it as a player or an observer.
  void Join(uint16_t number, const TUserKey& host, const TUserKey& joiner, bool observer,
            RoomTerms terms = {}) {
    TJoinRequest request;
    request.RoomNumber = number;
    request.Joiner = joiner;
    request.Observer = observer ? 1 : 0;
    Relay(joiner, host, EncodeJoinRequest(request));
    TJoinAnswer answer;
    answer.RoomNumber = number;
    answer.Observer = request.Observer;
    answer.Room.GameMode = terms.mode;
    answer.Room.Betting = terms.bet;
    answer.Room.ObserversAllowed = 1;
    if (observer) {
      answer.Room.ObserverCount = 1;
      answer.Room.Observers[0] = joiner;
    } else {
      answer.Room.PlayerCount = 2;
      answer.Room.Players[0].Key = host;
      answer.Room.Players[1].Key = joiner;
    }
    answer.Result = JOIN_ACCEPTED;
    Relay(host, joiner, EncodeJoinAnswer(answer));
  }

  // A relay as a member sends it; the relays the service forwarded are taken out of the record.
  void Relay(const TUserKey& from, const TUserKey& to, const std::vector<uint8_t>& payload) {
    core_->OnBody(from.ConnNo, *EncodeRelay(to.ConnNo, payload));
  }
  // True when the service forwarded a relay to the connection since the last look.
  bool Relayed(int32_t conn) { return !outbox_.Take(conn, PKT_RELAY).empty(); }

  // The first player, the host, reports the room; when it plays, every player reports that it
  // plays, as a client does once its game runs.
  void ReportRoom(uint16_t number, const std::vector<TUserKey>& players, uint8_t state,
                  RoomGameSetting setting = {}) {
    RoomUpdate update;
    update.room_number = number;
    update.state = state;
    update.room.MaxPlayers = 4;
    update.room.GameLevel = LevelNumber(setting.level);
    update.room.Club = setting.club;
    update.room.Course = setting.course;
    for (size_t i = 0; i < players.size(); ++i) update.room.PlayerKeys[i] = players[i];
    core_->OnBody(players[0].ConnNo, EncodeRoomUpdate(update));
    if (state != ROOMSTATE_PLAYING) return;
    for (const TUserKey& player : players) {
      KeepAlive playing;
      playing.key = player;
      playing.location = LOC_PLAYING;
      playing.room_no = number;
      core_->OnBody(player.ConnNo, EncodeKeepAlive(playing));
    }
  }

  RecordingOutbox outbox_;
  VirtualClock clock_;
  std::unique_ptr<AccountStore> accounts_;
  std::unique_ptr<ServiceCore> core_;
};

// The number of rows a query with one text parameter counts in a database file.
inline int64_t CountRows(const std::string& db_path, const char* sql, const std::string& param) {
  sqlite3* db = nullptr;
  int64_t count = -1;
  if (sqlite3_open(db_path.c_str(), &db) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(statement, 1, param.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(statement) == SQLITE_ROW) count = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return count;
}

}  // namespace wz::service
