// The service killed at seeded moments while honest rooms play and settle, and started again on the
// same database each time: the books must hold whatever moment the crash came at.
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <thread>

#include "protocol/room/game_payloads.h"
#include "trust_fixture.h"

namespace wz::service {
namespace {

constexpr uint32_t kSeed = 20261218;
constexpr int kCrashes = 8;
constexpr int kMostStepsBeforeACrash = 40;
constexpr int kMostPauseBeforeACrashMs = 15;
// The last steps before a crash are sent without waiting for the service, so that the crash finds
// them in flight; the earlier ones are waited for, so that games settle and are booked.
constexpr int kMostStepsInFlight = 3;
constexpr RoomBet kBet{0, 50};

int64_t GamesOf(const std::filesystem::path& db_path, const std::string& user_id) {
  sqlite3* db = nullptr;
  int64_t games = -1;
  if (sqlite3_open_v2(db_path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT games FROM accounts WHERE user_id = ?1", -1, &statement,
                           nullptr) == SQLITE_OK) {
      sqlite3_bind_text(statement, 1, user_id.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(statement) == SQLITE_ROW) games = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return games;
}

class BooksCrashTest : public TrustTest {
 protected:
  // One step of a room's honest game of one hole, as its clients send it, without waiting for
  // the service: the games of a room follow each other, their winner taking turns.
  void Step(TestRoom& room, int step) {
    TestClient& host = *room.host;
    TestClient& player = *room.players[1];
    const int game = step / 5;
    TestClient& winner = game % 2 == 0 ? host : player;
    TestClient& loser = game % 2 == 0 ? player : host;
    switch (step % 5) {
      case 0:
        room.state.State = ROOMSTATE_PLAYING;
        Report(room);
        KeepAlive(host, LOC_PLAYING, room.number);
        Relay(host, player, EncodeStartGamePayload(room.number, StartText(room.state, 1), 0));
        KeepAlive(player, LOC_PLAYING, room.number);
        break;
      case 1:
        // The winner's game reports the settlement of the hole, its own winnings first.
        Transfer(winner, winner.Key().UserID, kBet.bet);
        Transfer(winner, loser.Key().UserID, -kBet.bet);
        break;
      case 2:
        HoleScore(winner, room, 3);
        HoleScore(loser, room, 4);
        break;
      case 3: {
        const std::string host_id = host.Key().UserID;
        const std::string player_id = player.Key().UserID;
        const bool host_won = &winner == &host;
        EXPECT_TRUE(host.Send(EncodeGameResult(
            Result(room, {{host_id, static_cast<int16_t>(host_won ? 3 : 4)},
                          {player_id, static_cast<int16_t>(host_won ? 4 : 3)}}))));
        room.state.State = ROOMSTATE_WAITING;
        Report(room);
        break;
      }
      default:
        KeepAlive(host, LOC_ROOM, room.number);
        KeepAlive(player, LOC_ROOM, room.number);
        break;
    }
  }
};

TEST_F(BooksCrashTest, AfterEveryCrashTheBooksBalanceAndNoGameIsBookedForPartOfItsPlayers) {
  std::mt19937 random(kSeed);
  const std::vector<std::pair<std::string, std::string>> pairs = {{"ANN", "BEN"}, {"CAT", "DAN"}};
  for (int crash = 1; crash <= kCrashes; ++crash) {
    std::vector<TestRoom> rooms;
    for (const auto& [host_id, player_id] : pairs) {
      TestClient& host = User(host_id);
      TestClient& player = User(player_id);
      rooms.push_back(RoomWith(host, {&player}, kBet));
    }
    const int steps = std::uniform_int_distribution<int>(1, kMostStepsBeforeACrash)(random);
    const int pause_ms = std::uniform_int_distribution<int>(0, kMostPauseBeforeACrashMs)(random);
    const int in_flight = std::uniform_int_distribution<int>(1, kMostStepsInFlight)(random);
    for (int step = 0; step < steps; ++step) {
      for (TestRoom& room : rooms) Step(room, step);
      if (step >= steps - in_flight) continue;
      for (TestRoom& room : rooms) {
        for (TestClient* member : room.players) Settle(*member);
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(pause_ms));
    service_->Crash();
    service_.reset();
    std::optional<ServiceProcess> again = ServiceProcess::Start(
        GAMESERVICE_PROGRAM,
        {"--db", DatabasePath().string(), "--server-index", std::to_string(ServerIndex())});
    ASSERT_TRUE(again) << "the service did not start again after crash " << crash;
    service_.emplace(std::move(*again));

    const std::string moment = "crash " + std::to_string(crash) + " after " +
                               std::to_string(steps) + " steps (" + std::to_string(in_flight) +
                               " in flight) and " + std::to_string(pause_ms) + " ms";
    const BooksSums books = ReadBooksSums(DatabasePath());
    EXPECT_EQ(books.open_games, 0) << "what games held is paid out or returned at the start, "
                                   << moment;
    ExpectBooksBalance(moment);
    for (const auto& [host_id, player_id] : pairs) {
      EXPECT_EQ(GamesOf(DatabasePath(), host_id), GamesOf(DatabasePath(), player_id))
          << "a game booked for one of its players only, " << moment;
    }
    std::printf("%s: %lld and %lld games booked in the rooms so far, %lld balls to the house\n",
                moment.c_str(), static_cast<long long>(GamesOf(DatabasePath(), "ANN")),
                static_cast<long long>(GamesOf(DatabasePath(), "CAT")),
                static_cast<long long>(books.house));
  }
}

}  // namespace
}  // namespace wz::service
