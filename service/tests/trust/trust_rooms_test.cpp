// Forged clients against the real service: who is a member of a room, and who speaks for it.
#include "trust_fixture.h"

namespace wz::service {
namespace {

TPlayerSlot Slot(const TUserKey& key) {
  TPlayerSlot slot;
  slot.Key = key;
  slot.Sex = 'M';
  return slot;
}

TJoinAnswer Accepted(const TestRoom& room, bool observer) {
  TJoinAnswer answer;
  answer.RoomNumber = room.number;
  answer.Observer = observer ? 1 : 0;
  answer.Room = room.state;
  answer.Result = JOIN_ACCEPTED;
  return answer;
}

TJoinRequest Request(const TestRoom& room, const TUserKey& joiner, bool observer = false) {
  TJoinRequest request;
  request.RoomNumber = room.number;
  request.Joiner = joiner;
  request.Observer = observer ? 1 : 0;
  request.Slot = Slot(joiner);
  return request;
}

// Members come only from the join exchange: the joiner's own request from its own connection and
// the host's accepted answer to it.
TEST_F(TrustTest, NobodyBecomesAMemberWithoutAskingAndBeingAccepted) {
  const std::vector<ForgedCase> cases = {
      {"a host lists a lobby user who never joined, takes his balls and books his result",
       [&] {
         TestClient& host = User("HOST1");
         TestClient& victim = User("VICTIM1");
         TestRoom room = CreateRoom(host, {0, 100});
         room.state.Players[room.state.PlayerCount++] = Slot(victim.Key());
         room.state.State = ROOMSTATE_PLAYING;
         Report(room);
         KeepAlive(host, LOC_PLAYING, room.number);
         Transfer(host, "VICTIM1", -5000);
         Transfer(host, "HOST1", 5000);
         HoleScore(host, room, 4);
         EXPECT_TRUE(host.Send(EncodeGameResult(Result(room, {{"HOST1", 4}, {"VICTIM1", 4}}))));
         Settle(host);
         const TUserInfoRec victim_now = Settle(victim);
         return victim_now.Balls != kStartingBalls || victim_now.GamesPlayed != 0;
       }},
      {"an accepted answer reaches a user who asked nothing",
       [&] {
         TestClient& host = User("HOST2");
         TestClient& victim = User("VICTIM2");
         TestRoom room = CreateRoom(host);
         room.state.Players[room.state.PlayerCount++] = Slot(victim.Key());
         return Delivered(host, victim, EncodeJoinAnswer(Accepted(room, false)));
       }},
      {"a join request carrying another user's key reaches the host",
       [&] {
         TestClient& host = User("HOST3");
         TestClient& forger = User("FORGER3");
         TestClient& victim = User("VICTIM3");
         const TestRoom room = CreateRoom(host);
         return Delivered(forger, host, EncodeJoinRequest(Request(room, victim.Key())));
       }},
      {"a join request with the sender's ID and another user's connection reaches the host",
       [&] {
         TestClient& host = User("HOST4");
         TestClient& forger = User("FORGER4");
         TestClient& victim = User("VICTIM4");
         const TestRoom room = CreateRoom(host);
         TUserKey key = forger.Key();
         key.ConnNo = victim.Key().ConnNo;
         return Delivered(forger, host, EncodeJoinRequest(Request(room, key)));
       }},
      {"a player who is not the host answers a request with an acceptance",
       [&] {
         TestClient& host = User("HOST5");
         TestClient& player = User("PLAYER5");
         TestClient& asker = User("ASKER5");
         TestRoom room = RoomWith(host, {&player});
         Relay(asker, host, EncodeJoinRequest(Request(room, asker.Key())));
         EXPECT_TRUE(NextRelay(host, ROOM_JOIN_REQUEST));
         room.state.Players[room.state.PlayerCount++] = Slot(asker.Key());
         return Delivered(player, asker, EncodeJoinAnswer(Accepted(room, false)));
       }},
      {"the host of another room answers a request with an acceptance",
       [&] {
         TestClient& host = User("HOST6");
         TestClient& other_host = User("OTHER6");
         TestClient& asker = User("ASKER6");
         const TestRoom room = CreateRoom(host);
         TestRoom other = CreateRoom(other_host);
         Relay(asker, host, EncodeJoinRequest(Request(room, asker.Key())));
         EXPECT_TRUE(NextRelay(host, ROOM_JOIN_REQUEST));
         other.state.Players[other.state.PlayerCount++] = Slot(asker.Key());
         return Delivered(other_host, asker, EncodeJoinAnswer(Accepted(other, false)));
       }},
      {"a user who asked to watch is taken as a player and his balls are taken",
       [&] {
         TestClient& host = User("HOST7");
         TestClient& watcher = User("WATCHER7");
         TestRoom room = CreateRoom(host, {0, 100});
         Relay(watcher, host, EncodeJoinRequest(Request(room, watcher.Key(), true)));
         EXPECT_TRUE(NextRelay(host, ROOM_JOIN_REQUEST));
         room.state.Players[room.state.PlayerCount++] = Slot(watcher.Key());
         Report(room);
         Relay(host, watcher, EncodeJoinAnswer(Accepted(room, false)));
         room.state.State = ROOMSTATE_PLAYING;
         Report(room);
         KeepAlive(host, LOC_PLAYING, room.number);
         Transfer(host, "WATCHER7", -100);
         Transfer(host, "HOST7", 100);
         Settle(host);
         return Settle(watcher).Balls != kStartingBalls;
       }},
  };
  RunCases(cases);
}

// The same moves made honestly still make members.
TEST_F(TrustTest, TheJoinExchangeMakesPlayersAndObservers) {
  TestClient& host = User("HOST");
  TestClient& player = User("PLAYER");
  TestClient& watcher = User("WATCHER");
  TestRoom room = RoomWith(host, {&player}, {0, 100});
  ASSERT_TRUE(Join(room, watcher, true));
  const std::optional<TRoomSummary> listed = Listed(host, room.number);
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->PlayerCount, 2);
  EXPECT_EQ(listed->PlayerKeys[1], player.Key());
  EXPECT_TRUE(Delivered(watcher, player, ChatPayload(room.number, "[WATCHER] hello")));
  StartGame(room);
  Transfer(host, "HOST", 100);
  Transfer(host, "PLAYER", -100);
  HoleScore(host, room, 3);
  HoleScore(player, room, 4);
  Settle(player);
  EXPECT_EQ(Settle(host).Balls, kStartingBalls + 90);
  EXPECT_EQ(Settle(player).Balls, kStartingBalls - 100);
}

// Only the host as the service knows it (the creator, then the next player when the host leaves)
// reports and closes the room.
TEST_F(TrustTest, OnlyTheHostSpeaksForTheRoom) {
  const std::vector<ForgedCase> cases = {
      {"a losing player reports the room closed and the winner's settlement and result are lost",
       [&] {
         TestClient& host = User("HOST11");
         TestClient& loser = User("LOSER11");
         TestRoom room = StartedRoom(host, {&loser}, {0, 100});
         TRoomState closed = room.state;
         closed.State = ROOMSTATE_NONE;
         Report(loser, closed);
         Settle(loser);
         Transfer(host, "HOST11", 100);
         Transfer(host, "LOSER11", -100);
         HoleScore(host, room, 3);
         HoleScore(loser, room, 5);
         EndGame(room, Result(room, {{"HOST11", 3}, {"LOSER11", 5}}));
         const TUserInfoRec winner = Settle(host);
         return winner.Balls != kStartingBalls + 90 || winner.GamesPlayed != 1 ||
                Settle(loser).Balls != kStartingBalls - 100;
       }},
      {"a player reports himself as host and books a made-up result",
       [&] {
         TestClient& host = User("HOST12");
         TestClient& player = User("PLAYER12");
         TestRoom room = StartedRoom(host, {&player});
         TRoomState taken = room.state;
         std::swap(taken.Players[0], taken.Players[1]);
         Report(player, taken);
         TestRoom as_host = room;
         as_host.host = &player;
         EXPECT_TRUE(player.Send(EncodeGameResult(Result(as_host, {{"PLAYER12", 1}}))));
         return Settle(player).GamesPlayed != 0;
       }},
      {"a player leaves another out of the room report and that player's hole score is lost",
       [&] {
         TestClient& host = User("HOST13");
         TestClient& player = User("PLAYER13");
         TestClient& other = User("OTHER13");
         TestRoom room = StartedRoom(host, {&player, &other});
         TRoomState without = room.state;
         without.Players[2] = {};
         without.PlayerCount = 2;
         Report(player, without);
         Settle(player);
         HoleScore(other, room, 4);
         Settle(other);
         return HoleScoresOf("OTHER13") != 1;
       }},
      {"a player renames the room in the list",
       [&] {
         TestClient& host = User("HOST14");
         TestClient& player = User("PLAYER14");
         TestRoom room = RoomWith(host, {&player});
         TRoomState renamed = room.state;
         renamed.RoomName = "Stolen";
         Report(player, renamed);
         Settle(player);
         const std::optional<TRoomSummary> listed = Listed(host, room.number);
         return !listed || listed->RoomName == "Stolen";
       }},
      {"a player removes the live host and reports the room as his",
       [&] {
         TestClient& host = User("HOST15");
         TestClient& player = User("PLAYER15");
         TestRoom room = RoomWith(host, {&player});
         for (TestClient* member : {&host, &player}) {
           Relay(player, *member, EncodeKeyPayload(ROOM_USER_REMOVED, room.number, host.Key()));
         }
         TRoomState taken = room.state;
         taken.Players[0] = taken.Players[1];
         taken.Players[1] = {};
         taken.PlayerCount = 1;
         taken.RoomName = "Mine now";
         Report(player, taken);
         Settle(player);
         const std::optional<TRoomSummary> listed = Listed(host, room.number);
         return !listed || listed->RoomName == "Mine now";
       }},
      {"a player reports the room playing before its host starts it",
       [&] {
         TestClient& host = User("HOST16");
         TestClient& player = User("PLAYER16");
         TestRoom room = RoomWith(host, {&player});
         TRoomState playing = room.state;
         playing.State = ROOMSTATE_PLAYING;
         Report(player, playing);
         Settle(player);
         const std::optional<TRoomSummary> listed = Listed(host, room.number);
         return !listed || listed->State == ROOMSTATE_PLAYING;
       }},
  };
  RunCases(cases);
}

// The host role moves as the room protocol moves it: to the next player when the host leaves.
TEST_F(TrustTest, TheNextPlayerSpeaksForTheRoomOnceItsHostHasLeft) {
  TestClient& host = User("FIRST");
  TestClient& next = User("SECOND");
  TestClient& last = User("THIRD");
  TestRoom room = RoomWith(host, {&next, &last});
  Leave(room, host);
  ASSERT_EQ(room.host, &next);
  EXPECT_TRUE(NextRelay(host, ROOM_REMOVED)) << "the new host confirms the leave";
  room.state.RoomName = "Second's room";
  Report(room);
  Settle(next);
  const std::optional<TRoomSummary> listed = Listed(last, room.number);
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->RoomName, "Second's room");
  EXPECT_EQ(listed->PlayerCount, 2);
  EXPECT_EQ(listed->PlayerKeys[0], next.Key());
  // The old host's own report of the room closed, after its leave timed out, changes nothing.
  TRoomState closed = room.state;
  closed.State = ROOMSTATE_NONE;
  Report(host, closed);
  Settle(host);
  EXPECT_TRUE(Listed(last, room.number));
}

}  // namespace
}  // namespace wz::service
