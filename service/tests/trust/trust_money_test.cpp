// Forged clients against the real service: which settlements it books, the bets and places it
// takes, what a game that ends badly leaves, and what it says when it cannot store.
#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "protocol/room/game_payloads.h"
#include "trust_fixture.h"

namespace wz::service {
namespace {

// The settlement of a hole as the winner's own game reports it: its own winnings and the loser's
// stake, then each game's hole score.
struct HoleSettlement {
  int32_t won = 0;
  uint8_t winner_strokes = 3;
  uint8_t loser_strokes = 5;
};

// Only the transfers honest games send are booked: a game never debits its own player, and a
// hole's settlement is booked only when the hole scores show its reporter won the hole.
TEST_F(TrustTest, OnlyTheSettlementsHonestGamesSendAreBooked) {
  // The winner's honest settlement after a forged one; true when the winner was not paid the pot
  // or the loser lost more than his stake.
  const auto honest_winner_paid = [&](TestClient& winner, TestClient& loser, const TestRoom& room,
                                      int32_t stake) {
    Transfer(winner, winner.Key().UserID, stake);
    Transfer(winner, loser.Key().UserID, -stake);
    HoleScore(winner, room, 3);
    HoleScore(loser, room, 5);
    Settle(winner);
    return Settle(loser).Balls == kStartingBalls - stake &&
           Settle(winner).Balls == kStartingBalls + stake - stake / 10;
  };
  const std::vector<ForgedCase> cases = {
      {"a stroke-play loser debits and credits himself before the winner's game reports",
       [&] {
         TestClient& winner = User("WINNER1");
         TestClient& loser = User("LOSER1");
         TestRoom room = StartedRoom(winner, {&loser}, {kStrokePlay, 100});
         Transfer(loser, "LOSER1", -100);
         Transfer(loser, "LOSER1", 100);
         Settle(loser);
         return !honest_winner_paid(winner, loser, room, 100);
       }},
      {"a loser's game debits the winner and credits its own player",
       [&] {
         TestClient& winner = User("WINNER2");
         TestClient& loser = User("LOSER2");
         TestRoom room = StartedRoom(winner, {&loser}, {kStrokePlay, 100});
         Transfer(loser, "WINNER2", -100);
         Transfer(loser, "LOSER2", 100);
         return !honest_winner_paid(winner, loser, room, 100);
       }},
      {"a Vegas loser's game takes the hole he lost",
       [&] {
         TestClient& winner = User("WINNER3");
         TestClient& loser = User("LOSER3");
         TestRoom room = StartedRoom(winner, {&loser}, {kVegas, 10});
         Transfer(loser, "LOSER3", 20);
         Transfer(loser, "WINNER3", -20);
         return !honest_winner_paid(winner, loser, room, 20);
       }},
      {"a skins loser's game takes the points he lost",
       [&] {
         TestClient& winner = User("WINNER4");
         TestClient& loser = User("LOSER4");
         TestRoom room = StartedRoom(winner, {&loser}, {kSkins, 100});
         Transfer(loser, "LOSER4", 100);
         Transfer(loser, "WINNER4", -100);
         return !honest_winner_paid(winner, loser, room, 100);
       }},
      {"a player who does not begin the turns takes a stroke-play leaver's forfeit",
       [&] {
         TestClient& host = User("HOST6");
         TestClient& player = User("PLAYER6");
         TestClient& leaver = User("LEAVER6");
         TestRoom room = StartedRoom(host, {&player, &leaver}, {kStrokePlay, 100});
         Leave(room, leaver);
         Transfer(player, "PLAYER6", 100);
         Transfer(player, "LEAVER6", -100);
         Settle(player);
         Transfer(host, "LEAVER6", -100);
         Settle(host);
         return Settle(player).Balls != kStartingBalls ||
                Settle(leaver).Balls != kStartingBalls - 100;
       }},
      {"a stake no hole score bears out, and the game ends",
       [&] {
         TestClient& host = User("HOST5");
         TestClient& player = User("PLAYER5");
         TestRoom room = StartedRoom(host, {&player}, {kStrokePlay, 100});
         Transfer(host, "HOST5", 100);
         Transfer(host, "PLAYER5", -100);
         EndGame(room, Result(room, {{"HOST5", 3}, {"PLAYER5", 5}}));
         return Settle(player).Balls != kStartingBalls || Settle(host).Balls != kStartingBalls;
       }},
  };
  RunCases(cases);
}

// Each mode's honest settlement of a hole is paid, less the commission.
TEST_F(TrustTest, HonestSettlementsOfEveryModeArePaid) {
  struct Case {
    const char* what;
    RoomBet bet;
    HoleSettlement hole;
  };
  const Case cases[] = {
      {"stroke play", {kStrokePlay, 100}, {100, 3, 5}},
      {"skins", {kSkins, 100}, {100, 4, 5}},
      {"Vegas, two strokes at 10", {kVegas, 10}, {20, 3, 5}},
      {"Vegas, a prize winner level on strokes", {kVegas, 10}, {10, 4, 4}},
  };
  int n = 0;
  for (const Case& c : cases) {
    TestClient& winner = User("WIN" + std::to_string(++n));
    TestClient& loser = User("LOSE" + std::to_string(n));
    TestRoom room = StartedRoom(winner, {&loser}, c.bet);
    Transfer(winner, winner.Key().UserID, c.hole.won);
    Transfer(winner, loser.Key().UserID, -c.hole.won);
    HoleScore(winner, room, c.hole.winner_strokes);
    HoleScore(loser, room, c.hole.loser_strokes);
    Settle(winner);
    EXPECT_EQ(Settle(loser).Balls, kStartingBalls - c.hole.won) << c.what;
    EXPECT_EQ(Settle(winner).Balls, kStartingBalls + c.hole.won - std::max(1, c.hole.won / 10))
        << c.what;
    ExpectBooksBalance(c.what);
  }
}

// The service runs as the first server of the clients' table, whose bet tables cap stroke play
// and skins at 60 and Vegas at 2.
class FirstServerTrustTest : public TrustTest {
 protected:
  uint16_t ServerIndex() const override { return 0; }
};

TEST_F(FirstServerTrustTest, NoRoomBetsBeyondItsServersCaps) {
  const auto state_with = [](TestRoom& room, RoomBet bet) {
    TRoomState state = room.state;
    state.GameMode = bet.mode;
    state.Betting = bet.bet;
    return EncodeRoomStatePayload(room.number, state);
  };
  const std::vector<ForgedCase> cases = {
      {"a room state betting 5000 in stroke play",
       [&] {
         TestClient& host = User("HOST1");
         TestClient& player = User("PLAYER1");
         TestRoom room = RoomWith(host, {&player});
         return Delivered(host, player, state_with(room, {kStrokePlay, 5000}));
       }},
      {"a room state betting 3 in Vegas",
       [&] {
         TestClient& host = User("HOST2");
         TestClient& player = User("PLAYER2");
         TestRoom room = RoomWith(host, {&player});
         return Delivered(host, player, state_with(room, {kVegas, 3}));
       }},
      {"a join answer showing a bet of 65535",
       [&] {
         TestClient& host = User("HOST3");
         TestClient& player = User("PLAYER3");
         TestRoom room = CreateRoom(host, {kStrokePlay, 65535});
         return Join(room, player);
       }},
      {"a start betting 5000 in a room shown 60",
       [&] {
         TestClient& host = User("HOST4");
         TestClient& player = User("PLAYER4");
         TestRoom room = RoomWith(host, {&player}, {kStrokePlay, 60});
         room.state.Betting = 5000;
         return Delivered(host, player,
                          EncodeStartGamePayload(room.number, StartText(room.state, 1), 0));
       }},
      {"a new player loses all his balls in one game",
       [&] {
         TestClient& host = User("HOST5");
         TestClient& victim = User("VICTIM5");
         TestRoom room = RoomWith(host, {&victim}, {kStrokePlay, 60});
         room.state.Betting = 65535;
         Announce(room);
         room.state.State = ROOMSTATE_PLAYING;
         Report(room);
         KeepAlive(host, LOC_PLAYING, room.number);
         Relay(host, victim, EncodeStartGamePayload(room.number, StartText(room.state, 1), 0));
         KeepAlive(victim, LOC_PLAYING, room.number);
         Transfer(host, "HOST5", 10000);
         Transfer(host, "VICTIM5", -10000);
         HoleScore(host, room, 3);
         HoleScore(victim, room, 5);
         Settle(host);
         return Settle(victim).Balls < kStartingBalls - 60;
       }},
  };
  RunCases(cases);

  // A room at the caps is carried and settled.
  TestClient& host = User("HOST");
  TestClient& player = User("PLAYER");
  TestRoom room = RoomWith(host, {&player}, {kVegas, 2});
  EXPECT_TRUE(Delivered(host, player, state_with(room, {kStrokePlay, 60})));
  room.state.GameMode = kStrokePlay;
  room.state.Betting = 60;
  StartGame(room);
  Transfer(host, "HOST", 60);
  Transfer(host, "PLAYER", -60);
  HoleScore(host, room, 3);
  HoleScore(player, room, 4);
  Settle(host);
  EXPECT_EQ(Settle(player).Balls, kStartingBalls - 60);
  EXPECT_EQ(Settle(host).Balls, kStartingBalls + 54);
}

TEST_F(TrustTest, NoRoomBetsBeyondItsServersCapsOnTheOtherServers) {
  TestClient& host = User("HOST");
  TestClient& player = User("PLAYER");
  TestRoom room = RoomWith(host, {&player});
  TRoomState state = room.state;
  state.Betting = 65535;
  EXPECT_FALSE(Delivered(host, player, EncodeRoomStatePayload(room.number, state)));
  state.Betting = 5000;
  EXPECT_TRUE(Delivered(host, player, EncodeRoomStatePayload(room.number, state)));
}

// A room's places are fixed when it is made: the room list never shows more players than places.
TEST_F(TrustTest, ARoomTakesNoMorePlayersThanItsPlaces) {
  const auto over_its_places = [&](TestClient& asker, const TestRoom& room, uint8_t places) {
    const std::optional<TRoomSummary> listed = Listed(asker, room.number);
    return !listed || listed->MaxPlayers != places || listed->PlayerCount > listed->MaxPlayers;
  };
  const std::vector<ForgedCase> cases = {
      {"a host admits a third player into a two-place room",
       [&] {
         TestClient& host = User("HOST1");
         TestClient& second = User("SECOND1");
         TestClient& third = User("THIRD1");
         TestRoom room = CreateRoom(host, {}, 2);
         EXPECT_TRUE(Join(room, second));
         return Join(room, third) || over_its_places(host, room, 2);
       }},
      {"a host reports four places for a room made with two, then admits a third",
       [&] {
         TestClient& host = User("HOST2");
         TestClient& second = User("SECOND2");
         TestClient& third = User("THIRD2");
         TestRoom room = CreateRoom(host, {}, 2);
         EXPECT_TRUE(Join(room, second));
         room.state.MaxPlayers = kRoomPlayers;
         Report(room);
         return Join(room, third) || over_its_places(host, room, 2);
       }},
      {"a room of one place takes a second player",
       [&] {
         TestClient& host = User("HOST3");
         TestClient& second = User("SECOND3");
         TestRoom room = CreateRoom(host, {}, 1);
         return Join(room, second) || over_its_places(host, room, 1);
       }},
  };
  RunCases(cases);
}

// A game that ends badly (a client dies, everybody goes) pays out what it holds as far as the
// settlements reported show who won it, and returns the rest: no ball is lost.
TEST_F(TrustTest, AGameThatEndsBadlyLosesNoBall) {
  const std::vector<ForgedCase> cases = {
      {"the winner's client dies between the loser's stake and his own winnings",
       [&] {
         TestClient& winner = User("WINNER1");
         TestClient& loser = User("LOSER1");
         TestRoom room = StartedRoom(winner, {&loser}, {kStrokePlay, 100});
         Transfer(winner, "LOSER1", -100);
         HoleScore(winner, room, 3);
         HoleScore(loser, room, 5);
         Settle(winner);
         Settle(loser);
         winner.Disconnect();
         loser.Disconnect();
         // Logging in again ends what is left of the old connections.
         TestClient& loser_again = User("LOSER1");
         TestClient& winner_again = User("WINNER1");
         const int32_t loser_now = Settle(loser_again).Balls;
         const int32_t winner_now = Settle(winner_again).Balls;
         const bool returned = loser_now == kStartingBalls && winner_now == kStartingBalls;
         const bool paid = loser_now == kStartingBalls - 100 && winner_now == kStartingBalls + 90;
         return !returned && !paid;
       }},
      {"the last player's client dies before it claims the leavers' forfeits",
       [&] {
         TestClient& last = User("LAST2");
         TestClient& first_leaver = User("GONE2");
         TestClient& second_leaver = User("LEFT2");
         TestRoom room = StartedRoom(last, {&first_leaver, &second_leaver}, {kStrokePlay, 100});
         Leave(room, first_leaver);
         Transfer(last, "GONE2", -100);
         Leave(room, second_leaver);
         Transfer(last, "LEFT2", -100);
         Settle(last);
         last.Disconnect();
         const int32_t kept = Settle(User("LAST2")).Balls;
         const int32_t gone = Settle(first_leaver).Balls;
         const int32_t left = Settle(second_leaver).Balls;
         return gone + left + kept != 3 * kStartingBalls;
       }},
      {"the service stops with a stake in the pot and starts again",
       [&] {
         TestClient& winner = User("WINNER3");
         TestClient& loser = User("LOSER3");
         TestRoom room = StartedRoom(winner, {&loser}, {kStrokePlay, 100});
         Transfer(winner, "LOSER3", -100);
         HoleScore(winner, room, 3);
         HoleScore(loser, room, 5);
         Settle(winner);
         Settle(loser);
         service_->Crash();
         service_.reset();
         std::optional<ServiceProcess> again = ServiceProcess::Start(
             GAMESERVICE_PROGRAM, {"--db", DatabasePath().string(), "--server-index", "1"});
         if (!again) return true;
         service_.emplace(std::move(*again));
         const BooksSums books = ReadBooksSums(DatabasePath());
         return books.open_games != 0 || Settle(User("LOSER3")).Balls != kStartingBalls;
       }},
  };
  RunCases(cases);
}

// A write the store refuses is said on the console, with what was not stored.
TEST_F(TrustTest, AWriteTheStoreRefusesIsSaid) {
  const std::filesystem::path console = DatabasePath().parent_path() / "stderr.log";
  service_.reset();
  std::optional<ServiceProcess> started = ServiceProcess::Start(
      GAMESERVICE_PROGRAM, {"--db", DatabasePath().string(), "--server-index", "1"}, console);
  ASSERT_TRUE(started);
  service_.emplace(std::move(*started));
  TestClient& host = User("HOST");
  TestRoom room = StartedRoom(host, {});
  // Another writer holds the database: the service's writes wait a moment and are refused.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(DatabasePath().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  HoleScore(host, room, 4, 0);
  HoleScore(host, room, 5, 1);
  Settle(host);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  EXPECT_EQ(HoleScoresOf("HOST"), 0);
  std::ifstream in(console);
  std::stringstream text;
  text << in.rdbuf();
  const std::string said = text.str();
  const std::string line = "gameservice: not stored, a hole score (HOST, hole 0, 4 strokes)";
  const size_t first = said.find(line);
  ASSERT_NE(first, std::string::npos) << said;
  EXPECT_EQ(said.find("not stored", first + line.size()), std::string::npos)
      << "the second refusal of the same kind is counted, not said: " << said;
}

}  // namespace
}  // namespace wz::service
