// Forged clients against the real service: which relays it carries between whom.
#include "protocol/link/message_payloads.h"
#include "protocol/room/game_payloads.h"
#include "trust_fixture.h"

namespace wz::service {
namespace {

constexpr int32_t kBlue = 16711680;

// A room with host, two players and an observer; a user in the lobby; and three users each
// refused by a room: a wrong password, a full room, a room without observers.
class RelayTrustTest : public TrustTest {
 protected:
  void SetUp() override {
    TrustTest::SetUp();
    if (HasFatalFailure()) return;
    host_ = &User("HOST");
    player_ = &User("PLAYER");
    other_ = &User("OTHER");
    watcher_ = &User("WATCHER");
    lobby_ = &User("LOBBY");
    room_ = CreateRoom(*host_, {0, 10});
    ASSERT_TRUE(Join(room_, *player_));
    ASSERT_TRUE(Join(room_, *other_));
    ASSERT_TRUE(Join(room_, *watcher_, true));

    secret_host_ = &User("SECRETHOST");
    full_host_ = &User("FULLHOST");
    closed_host_ = &User("CLOSEDHOST");
    wrong_password_ = &User("NOPASSWORD");
    too_many_ = &User("TOOMANY");
    no_watching_ = &User("NOWATCHING");
    secret_ = CreateRoom(*secret_host_);
    full_ = CreateRoom(*full_host_);
    closed_ = CreateRoom(*closed_host_);
    Refused(secret_, *wrong_password_, false, JOIN_BAD_PASSWORD);
    Refused(full_, *too_many_, false, JOIN_FULL);
    Refused(closed_, *no_watching_, true, JOIN_REFUSED);
  }

  // The joiner asks and the host refuses, as an honest host does.
  void Refused(const TestRoom& room, TestClient& joiner, bool observer, uint16_t result) {
    TJoinRequest request;
    request.RoomNumber = room.number;
    request.Joiner = joiner.Key();
    request.Observer = observer ? 1 : 0;
    Relay(joiner, *room.host, EncodeJoinRequest(request));
    ASSERT_TRUE(NextRelay(*room.host, ROOM_JOIN_REQUEST));
    TJoinAnswer refusal;
    refusal.Result = result;
    Relay(*room.host, joiner, EncodeJoinAnswer(refusal));
    ASSERT_TRUE(NextRelay(joiner, ROOM_JOIN_ANSWER));
  }

  struct RelayCase {
    const char* what;
    TestClient* from;
    TestClient* to;
    std::vector<uint8_t> payload;
  };

  TestClient* host_ = nullptr;
  TestClient* player_ = nullptr;
  TestClient* other_ = nullptr;
  TestClient* watcher_ = nullptr;
  TestClient* lobby_ = nullptr;
  TestClient* secret_host_ = nullptr;
  TestClient* full_host_ = nullptr;
  TestClient* closed_host_ = nullptr;
  TestClient* wrong_password_ = nullptr;
  TestClient* too_many_ = nullptr;
  TestClient* no_watching_ = nullptr;
  TestRoom room_, secret_, full_, closed_;
};

TEST_F(RelayTrustTest, ARoomRelayGoesOnlyBetweenItsMembersAndHostKindsOnlyFromItsHost) {
  const uint16_t n = room_.number;
  TRoomState absurd = room_.state;
  absurd.Betting = 60000;
  TPlayerSlot others_slot = room_.state.Players[2];
  others_slot.Ready = 1;
  const std::vector<uint8_t> start = EncodeStartGamePayload(n, StartText(absurd, 2), 0);
  const std::vector<RelayCase> cases = {
      {"a lobby user's chat line to a player", lobby_, player_, ChatPayload(n, "[LOBBY] hi")},
      {"a lobby user's room state to a player", lobby_, player_,
       EncodeRoomStatePayload(n, room_.state)},
      {"a lobby user's kick of a player", lobby_, player_, EncodeRemoved(n, player_->Key(), 1)},
      {"a lobby user's game start to a player", lobby_, player_, start},
      {"a lobby user's room close to an observer", lobby_, watcher_, EncodeRoomClosed(n)},
      {"a lobby user's game message to a player", lobby_, player_,
       GameMessage(n, "LOBBY", TextPayload(GM_CHAT, "hi"))},
      {"a player's room state", player_, other_, EncodeRoomStatePayload(n, room_.state)},
      {"a player's room close to an observer", player_, watcher_, EncodeRoomClosed(n)},
      {"a player's game start with an absurd bet", player_, other_, start},
      {"a player's kick of another player", player_, other_, EncodeRemoved(n, other_->Key(), 1)},
      {"a player's removal of another, live player", player_, host_,
       EncodeKeyPayload(ROOM_USER_REMOVED, n, other_->Key())},
      {"a player's leave in another player's name", player_, host_,
       EncodeKeyPayload(ROOM_LEAVE, n, other_->Key())},
      {"a player's state of another player's slot", player_, host_,
       EncodePlayerStatePayload(n, others_slot)},
      {"a player's heartbeat in another player's name", player_, host_,
       EncodeKeyPayload(ROOM_HEARTBEAT, n, other_->Key())},
      {"a putt conceded in another player's name", player_, host_,
       GameMessage(n, "OTHER", CodeOnlyPayload(GM_GIVE_VOTE))},
      {"a game chat line in another player's name", player_, host_,
       GameMessage(n, "OTHER", TextPayload(GM_CHAT, "I give up"))},
      {"a typed room line starting with another player's ID", player_, host_,
       ChatPayload(n, "[OTHER] I give up")},
      {"a room line in the program's blue from a player", player_, host_,
       ChatPayload(n, "[OTHER] left the room", kBlue)},
      {"an observer's concession of a putt in his own name", watcher_, host_,
       GameMessage(n, "WATCHER", CodeOnlyPayload(GM_GIVE_VOTE))},
      {"a player's message only a client writes into its own game", player_, host_,
       GameMessage(n, "", CodeOnlyPayload(GM_PLAYER_LEFT), "OTHER")},
      {"the host's removal notice to an observer, which only players take", host_, watcher_,
       EncodeKeyPayload(ROOM_USER_REMOVED, n, other_->Key())},
      {"a chat line of a user refused for a wrong password", wrong_password_, secret_host_,
       ChatPayload(secret_.number, "[NOPASSWORD] let me in")},
      {"a game message of a user refused for a wrong password", wrong_password_, secret_host_,
       GameMessage(secret_.number, "NOPASSWORD", TextPayload(GM_CHAT, "let me in"))},
      {"a chat line of a user refused by a full room", too_many_, full_host_,
       ChatPayload(full_.number, "[TOOMANY] room for one more?")},
      {"a chat line of a would-be observer refused by a room without observers", no_watching_,
       closed_host_, ChatPayload(closed_.number, "[NOWATCHING] let me watch")},
      {"a payload that is no room's between two users of the lobby", lobby_, wrong_password_,
       {0x20, 0x4E, 0, 0, 7, 0, 'p', 'i', 'n', 'g'}},
      {"a player's line to the host of another room, in his own room's name", player_,
       secret_host_, ChatPayload(n, "[PLAYER] hello")},
  };
  for (const RelayCase& c : cases) EXPECT_FALSE(Delivered(*c.from, *c.to, c.payload)) << c.what;
}

// What members send one another in an honest room still goes through, the sender's own copy
// included.
TEST_F(RelayTrustTest, HonestRelaysStillReachTheirMembers) {
  const uint16_t n = room_.number;
  TPlayerSlot own_slot = room_.state.Players[1];
  own_slot.Ready = 1;
  const std::vector<RelayCase> cases = {
      {"the host's room state to a player", host_, player_, EncodeRoomStatePayload(n, room_.state)},
      {"the host's room state to an observer", host_, watcher_,
       EncodeRoomStatePayload(n, room_.state)},
      {"the host's blue line to an observer", host_, watcher_,
       ChatPayload(n, "[WATCHER] watches", kBlue)},
      {"a player's typed line to the host", player_, host_, ChatPayload(n, "[PLAYER] hello")},
      {"a player's typed line back to himself", player_, player_, ChatPayload(n, "[PLAYER] hello")},
      {"an observer's typed line to a player", watcher_, player_, ChatPayload(n, "[WATCHER] hi")},
      {"a player's own slot", player_, other_, EncodePlayerStatePayload(n, own_slot)},
      {"a player's heartbeat", player_, other_, EncodeKeyPayload(ROOM_HEARTBEAT, n, player_->Key())},
      {"a player's game chat in his own name", player_, other_,
       GameMessage(n, "PLAYER", TextPayload(GM_CHAT, "nice shot"))},
      {"an observer's game chat in his own name", watcher_, player_,
       GameMessage(n, "WATCHER", TextPayload(GM_CHAT, "nice shot"))},
      {"a player's concession of a putt in his own name", player_, host_,
       GameMessage(n, "PLAYER", CodeOnlyPayload(GM_GIVE_VOTE))},
      {"the host game's snapshot for an observer, which names no sender", host_, watcher_,
       GameMessage(n, "", RecordPayload(GM_SNAPSHOT, std::vector<uint8_t>(550)), "WATCHER")},
      {"an observer's own removal", watcher_, host_,
       EncodeKeyPayload(ROOM_USER_REMOVED, n, watcher_->Key())},
  };
  for (const RelayCase& c : cases) EXPECT_TRUE(Delivered(*c.from, *c.to, c.payload)) << c.what;
}

}  // namespace
}  // namespace wz::service
