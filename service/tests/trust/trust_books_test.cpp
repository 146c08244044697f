// Forged clients against the real service: settlements and the records of games.
#include "trust_fixture.h"

namespace wz::service {
namespace {

// Settlements belong to a game between its start and its result, are paid only out of debits the
// game has booked, and take no more from a player than the room's bet and mode allow.
TEST_F(TrustTest, SettlementsStayWithinTheirGameItsPotAndItsBet) {
  const std::vector<ForgedCase> cases = {
      {"a loser credits himself the bet before the winner's settlement arrives",
       [&] {
         TestClient& winner = User("WINNER1");
         TestClient& loser = User("LOSER1");
         TestRoom room = StartedRoom(winner, {&loser}, {0, 100});
         Transfer(loser, "LOSER1", 100);
         Settle(loser);
         Transfer(winner, "WINNER1", 100);
         Transfer(winner, "LOSER1", -100);
         HoleScore(winner, room, 3);
         HoleScore(loser, room, 5);
         Settle(winner);
         return Settle(loser).Balls != kStartingBalls - 100 ||
                Settle(winner).Balls != kStartingBalls + 90;
       }},
      {"a settlement after the result is in and the room waits again",
       [&] {
         TestClient& host = User("HOST2");
         TestClient& player = User("PLAYER2");
         TestRoom room = StartedRoom(host, {&player}, {0, 100});
         HoleScore(host, room, 4);
         HoleScore(player, room, 4);
         EndGame(room, Result(room, {{"HOST2", 4}, {"PLAYER2", 4}}));
         Transfer(player, "HOST2", -100);
         Transfer(player, "PLAYER2", 100);
         Settle(player);
         return Settle(host).Balls != kStartingBalls || Settle(player).Balls != kStartingBalls;
       }},
      {"a settlement after the result from a player who never reported playing",
       [&] {
         TestClient& host = User("HOST3");
         TestClient& player = User("PLAYER3");
         TestRoom room = RoomWith(host, {&player}, {0, 100});
         room.state.State = ROOMSTATE_PLAYING;
         Report(room);
         KeepAlive(host, LOC_PLAYING, room.number);
         HoleScore(host, room, 4);
         EXPECT_TRUE(host.Send(EncodeGameResult(Result(room, {{"HOST3", 4}}))));
         Settle(host);
         Transfer(player, "HOST3", -100);
         Transfer(player, "PLAYER3", 100);
         Settle(player);
         return Settle(host).Balls != kStartingBalls || Settle(player).Balls != kStartingBalls;
       }},
      {"the host debits a player who had finished and left, after the result",
       [&] {
         TestClient& host = User("HOST4");
         TestClient& player = User("PLAYER4");
         TestClient& leaver = User("LEAVER4");
         TestRoom room = StartedRoom(host, {&player, &leaver}, {0, 100});
         for (TestClient* each : {&host, &player, &leaver}) HoleScore(*each, room, 4);
         KeepAlive(leaver, LOC_ROOM, room.number);
         Leave(room, leaver);
         EndGame(room, Result(room, {{"HOST4", 4}, {"PLAYER4", 4}, {"LEAVER4", 4}}));
         Transfer(host, "LEAVER4", -100);
         Transfer(host, "HOST4", 100);
         Settle(host);
         return Settle(leaver).Balls != kStartingBalls;
       }},
      {"a loss beyond the room's bet",
       [&] {
         TestClient& host = User("HOST5");
         TestClient& player = User("PLAYER5");
         TestRoom room = StartedRoom(host, {&player}, {0, 10});
         Transfer(host, "PLAYER5", -5000);
         Transfer(host, "HOST5", 5000);
         Settle(host);
         return Settle(player).Balls != kStartingBalls;
       }},
      {"a Vegas loss beyond what one hole at the room's bet can cost",
       [&] {
         TestClient& host = User("HOST6");
         TestClient& player = User("PLAYER6");
         TestRoom room = StartedRoom(host, {&player}, {kVegas, 2});
         Transfer(host, "HOST6", 500);
         Transfer(host, "PLAYER6", -500);
         Settle(host);
         return Settle(player).Balls != kStartingBalls;
       }},
      {"a credit to a player who left during the game",
       [&] {
         TestClient& host = User("HOST7");
         TestClient& player = User("PLAYER7");
         TestClient& leaver = User("LEAVER7");
         TestRoom room = StartedRoom(host, {&player, &leaver}, {0, 100});
         Leave(room, leaver);
         Transfer(host, "PLAYER7", -100);
         Transfer(host, "LEAVER7", 100);
         Settle(host);
         return Settle(leaver).Balls != kStartingBalls;
       }},
  };
  RunCases(cases);
}

// An honest game's settlements: the winner's own game reports its credit before the loser's debit;
// a leaver's forfeit is booked after he has gone and paid to the one who stays.
TEST_F(TrustTest, HonestSettlementsAndALeaversForfeitAreBooked) {
  TestClient& host = User("HOST");
  TestClient& player = User("PLAYER");
  TestClient& leaver = User("LEAVER");
  TestRoom room = StartedRoom(host, {&player, &leaver}, {0, 100});
  Leave(room, leaver);
  Transfer(host, "LEAVER", -100);
  Transfer(host, "HOST", 200);
  Transfer(host, "PLAYER", -100);
  HoleScore(host, room, 3);
  HoleScore(player, room, 5);
  EndGame(room, Result(room, {{"HOST", 3}, {"PLAYER", 5}, {"LEAVER", 0, true}}));
  EXPECT_EQ(Settle(leaver).Balls, kStartingBalls - 100);
  EXPECT_EQ(Settle(player).Balls, kStartingBalls - 100);
  EXPECT_EQ(Settle(host).Balls, kStartingBalls + 180);
}

// The books hold only what a game can have been: totals that agree with the hole scores each
// player's own game reported, at least one stroke a hole, and a leaver as one who left.
TEST_F(TrustTest, ResultsAndHoleScoresBookOnlyWhatAGameCanHaveBeen) {
  const std::vector<ForgedCase> cases = {
      {"a negative total",
       [&] {
         TestClient& host = User("HOST11");
         TestClient& player = User("PLAYER11");
         TestRoom room = StartedRoom(host, {&player});
         HoleScore(host, room, 4);
         HoleScore(player, room, 5);
         EndGame(room, Result(room, {{"HOST11", 4}, {"PLAYER11", -30000}}));
         return Settle(player).GamesPlayed != 0;
       }},
      {"a total that disagrees with the hole scores",
       [&] {
         TestClient& host = User("HOST12");
         TestClient& player = User("PLAYER12");
         TestRoom room = StartedRoom(host, {&player});
         HoleScore(host, room, 9);
         HoleScore(player, room, 4);
         EndGame(room, Result(room, {{"HOST12", 27}, {"PLAYER12", 4}}));
         return Settle(host).GamesPlayed != 0;
       }},
      {"a hole of no strokes",
       [&] {
         TestClient& host = User("HOST13");
         TestRoom room = StartedRoom(host, {});
         HoleScore(host, room, 0);
         Settle(host);
         return HoleScoresOf("HOST13") != 0;
       }},
      {"a leaver booked with his partial total, which lowers his average",
       [&] {
         TestClient& host = User("HOST14");
         TestClient& leaver = User("LEAVER14");
         TestRoom room = StartedRoom(host, {&leaver});
         HoleScore(host, room, 4);
         HoleScore(leaver, room, 4);
         EndGame(room, Result(room, {{"HOST14", 4}, {"LEAVER14", 4}}));
         StartGame(room);
         Leave(room, leaver);
         HoleScore(host, room, 4);
         EndGame(room, Result(room, {{"HOST14", 4}, {"LEAVER14", 0, true}}));
         const TUserInfoRec record = Settle(leaver);
         return record.GamesPlayed != 2 || record.HardAverage != 4.0f;
       }},
      {"a leaver booked as a finished round",
       [&] {
         TestClient& host = User("HOST15");
         TestClient& leaver = User("LEAVER15");
         TestRoom room = StartedRoom(host, {&leaver});
         Leave(room, leaver);
         HoleScore(host, room, 4);
         EndGame(room, Result(room, {{"HOST15", 4}, {"LEAVER15", 3}}));
         return Settle(leaver).HardAverage != 0.0f;
       }},
  };
  RunCases(cases);
}

TEST_F(TrustTest, AnHonestResultBooksEachRoundAndALeaverAsAGameLeft) {
  TestClient& host = User("HOST");
  TestClient& player = User("PLAYER");
  TestClient& leaver = User("LEAVER");
  TestRoom room = StartedRoom(host, {&player, &leaver});
  Leave(room, leaver);
  HoleScore(host, room, 3);
  HoleScore(player, room, 5);
  EndGame(room, Result(room, {{"HOST", 3}, {"PLAYER", 5}, {"LEAVER", 0, true}}));
  EXPECT_EQ(Settle(host).HardAverage, 3.0f);
  EXPECT_EQ(Settle(player).HardAverage, 5.0f);
  const TUserInfoRec left = Settle(leaver);
  EXPECT_EQ(left.GamesPlayed, 1);
  EXPECT_EQ(left.HardAverage, 0.0f);
  EXPECT_EQ(HoleScoresOf("PLAYER"), 1);
}

}  // namespace
}  // namespace wz::service
