#include <gtest/gtest.h>

#include <algorithm>

#include "client_core_fakes/room_fixture.h"
#include "client_core_fakes/room_ids.h"

namespace wz::client {
namespace {

using testing_client::CreateRoom;
using testing_client::FakeRelayService;
using testing_client::JoinRoom;
using testing_client::Lines;
using testing_client::Member;
using testing_client::PlayerIds;
using testing_client::RoomCast;

class RoomProtocol : public ::testing::Test, protected RoomCast {};

TEST_F(RoomProtocol, CreateAndJoinGiveEveryMemberTheSameRoom) {
  Open();
  ASSERT_NE(a.client.RoomScreen(), nullptr);
  EXPECT_EQ(a.My().IsHost, 1);
  EXPECT_EQ(a.client.Lobby(), nullptr);
  JoinRoom(service, b);
  JoinRoom(service, c);
  ASSERT_NE(c.client.RoomScreen(), nullptr);
  for (Member* m : {&a, &b, &c}) {
    EXPECT_EQ(PlayerIds(m->State()), (std::vector<std::string>{"ANN", "BEN", "CAT"})) << m->id;
    EXPECT_EQ(m->My().InRoom, 1);
  }
  EXPECT_EQ(b.My().Location, LOC_ROOM);
  EXPECT_EQ(b.My().IsHost, 0);
  // A newcomer gets the first golfer that the slot of its number does not show.
  EXPECT_EQ(b.State().Players[1].GolferType, 1);
  EXPECT_EQ(c.State().Players[2].GolferType, 2);
  EXPECT_EQ(c.My().MyPlayer.GolferType, 2);
  EXPECT_EQ(b.RoomLines(), std::vector<std::string>{"[CAT] S37"});
  EXPECT_EQ(a.RoomLines(), (std::vector<std::string>{"[BEN] S37", "[CAT] S37"}));
}

// A request is refused for one reason; the joiner sees its text and the room is unchanged.
struct RefusalCase {
  const char* name;
  std::function<void(RoomCast&)> arrange;
  bool observer;
  int expected_string;
};

TEST_F(RoomProtocol, JoinRefusalsEachShowTheirTextAndChangeNothing) {
  const std::vector<RefusalCase> cases = {
      {"full", [](RoomCast& r) { JoinRoom(r.service, r.c); }, false, 35},
      {"bad password", [](RoomCast& r) {
         r.a.State().Secret = 1;
         r.a.State().RoomPassword = "open";
       }, false, 34},
      {"playing", [](RoomCast& r) { r.a.State().State = ROOMSTATE_PLAYING; }, false, 36},
      {"no observers", [](RoomCast& r) { r.a.State().ObserversAllowed = 0; }, true, 33},
      {"observers full", [](RoomCast& r) { r.a.State().MaxObservers = 0; }, true, 35},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    RoomCast r;
    r.Open({}, {}, 2);
    Member& joiner = r.b;
    joiner.Lobby().RequestRoomPage();
    r.service.Pump();
    c.arrange(r);
    const TRoomState before = r.a.State();
    // In the bad password case the list shows no secret mark yet: the request goes without one.
    if (c.observer) {
      joiner.Lobby().ObserveClick(0);
    } else {
      joiner.Lobby().JoinClick(0);
    }
    r.service.Pump();
    EXPECT_EQ(joiner.client.RoomScreen(), nullptr);
    EXPECT_NE(joiner.client.Lobby(), nullptr);
    EXPECT_EQ(joiner.BoxLines(), Lines({c.expected_string}));
    EXPECT_EQ(r.a.State(), before);
    EXPECT_EQ(joiner.My().WaitingAnswer, 0);
  }
}

// The last join answer a client relayed to a connection: its result, or none.
std::optional<uint16_t> LastAnswerTo(const Member& from, int32_t conn) {
  std::optional<uint16_t> result;
  for (const std::vector<uint8_t>& body : from.game.sent) {
    const std::optional<RelayView> relay = DecodeRelay(body);
    if (!relay || relay->target != conn) continue;
    if (const std::optional<TJoinAnswer> answer = DecodeJoinAnswer(relay->payload)) {
      result = answer->Result;
    }
  }
  return result;
}

TEST_F(RoomProtocol, RequestsFromMembersOrToANonHostOrForAnotherRoomAreRefused) {
  Open({&b});
  auto ask = [&](int32_t to, uint16_t room, const std::string& id, bool observer) {
    TJoinRequest request;
    request.RoomNumber = room;
    request.Joiner = {3, id, c.conn};
    request.Observer = observer ? 1 : 0;
    request.Slot.Key = request.Joiner;
    service.Forge(c, to, EncodeJoinRequest(request));
  };
  const TRoomState before = a.State();
  ask(a.conn, 0, "BEN", false);  // already a player of the room
  EXPECT_EQ(LastAnswerTo(a, c.conn), JOIN_REFUSED);
  ask(b.conn, 0, "CAT", false);  // BEN is no host
  EXPECT_EQ(LastAnswerTo(b, c.conn), JOIN_REFUSED);
  a.State().Secret = 1;
  a.State().RoomPassword = "pw";
  ask(a.conn, 0, "ANN", true);  // a member is refused before the password is looked at
  EXPECT_EQ(LastAnswerTo(a, c.conn), JOIN_REFUSED);
  a.State().Secret = 0;
  const size_t sent = a.game.sent.size();
  ask(a.conn, 7, "CAT", false);  // another room's number: dropped, not answered
  EXPECT_EQ(a.game.sent.size(), sent);
  EXPECT_EQ(PlayerIds(a.State()), PlayerIds(before));
  EXPECT_EQ(a.State().ObserverCount, 0);
}

TEST_F(RoomProtocol, APlayerLeavesAndTheHostConfirmsIt) {
  Open({&b});
  EXPECT_FALSE(b.Room().QuitClick());
  EXPECT_FALSE(b.Room().View().enabled) << "the screen waits, disabled";
  service.Pump();
  EXPECT_EQ(b.client.RoomScreen(), nullptr);
  EXPECT_NE(b.client.Lobby(), nullptr);
  EXPECT_TRUE(b.ui.boxes.empty());
  EXPECT_EQ(b.My().InRoom, 0);
  EXPECT_EQ(PlayerIds(a.State()), std::vector<std::string>{"ANN"});
  EXPECT_EQ(a.RoomLines().back(), "[BEN] S38");
  EXPECT_EQ(service.rooms_.at(0).PlayerCount, 1);
}

// Nothing of the last room stays with a member who enters another: neither the host who left while
// its start counted down, nor the player who left while its leave waited.
TEST_F(RoomProtocol, ARoomEnteredAgainStartsAfresh) {
  Open({&b, &c});
  b.Room().ReadyClick();
  c.Room().ReadyClick();
  a.Room().BetPress(1);
  a.Room().BetRelease();
  service.Pump();
  a.Room().StartClick();
  service.Pump();
  ASSERT_TRUE(a.Room().CountingDown());
  EXPECT_FALSE(a.Room().QuitClick());
  service.Pump();
  ASSERT_EQ(a.client.RoomScreen(), nullptr);
  EXPECT_FALSE(c.Room().QuitClick());
  service.Pump();
  ASSERT_EQ(c.client.RoomScreen(), nullptr);

  CreateRoom(service, a);
  JoinRoom(service, c, false, 1);
  ASSERT_NE(a.client.RoomScreen(), nullptr);
  ASSERT_NE(c.client.RoomScreen(), nullptr);
  EXPECT_EQ(PlayerIds(a.State()), (std::vector<std::string>{"ANN", "CAT"}));
  EXPECT_FALSE(a.Room().CountingDown());
  EXPECT_TRUE(a.Room().View().bet_enabled);
  EXPECT_FALSE(a.timers.IsRunning("room countdown"));
  EXPECT_FALSE(c.Room().Leaving());
  EXPECT_TRUE(c.Room().View().enabled);
  EXPECT_FALSE(c.timers.IsRunning("room leave wait"));
}

TEST_F(RoomProtocol, TheHostKicksAPlayerAndAnObserverWhoSeeTheirText) {
  Open({&b}, {&o});
  ASSERT_EQ(a.State().ObserverCount, 1);
  a.Room().Kick(b.My().UserKey);
  service.Pump();
  EXPECT_EQ(b.client.RoomScreen(), nullptr);
  EXPECT_EQ(b.BoxLines(), Lines({45}));
  a.Room().Kick(o.My().UserKey);
  service.Pump();
  EXPECT_EQ(o.client.RoomScreen(), nullptr);
  EXPECT_EQ(o.BoxLines(), Lines({45}));
  EXPECT_EQ(a.State().PlayerCount, 1);
  EXPECT_EQ(a.State().ObserverCount, 0);
}

// Three players leave one by one in every order; after each leave the first remaining player is
// the one host and every copy agrees.
TEST_F(RoomProtocol, HostChangeInEveryOrderOfLeaving) {
  std::vector<int> order = {0, 1, 2};
  do {
    SCOPED_TRACE(::testing::Message() << order[0] << order[1] << order[2]);
    RoomCast r;
    r.Open({&r.b, &r.c});
    FakeRelayService& service = r.service;
    const std::vector<Member*> m = {&r.a, &r.b, &r.c};
    std::vector<Member*> left;
    for (int leaver : order) {
      m[leaver]->Room().QuitClick();
      service.Pump();
      service.Advance(RoomSession::kOutWaitMs + 100);
      left.push_back(m[leaver]);
      std::vector<Member*> staying;
      for (Member* x : m) {
        if (std::find(left.begin(), left.end(), x) == left.end()) staying.push_back(x);
      }
      for (Member* gone : left) EXPECT_EQ(gone->client.RoomScreen(), nullptr) << gone->id;
      int hosts = 0;
      for (Member* x : staying) {
        ASSERT_NE(x->client.RoomScreen(), nullptr) << x->id;
        hosts += x->My().IsHost;
        EXPECT_EQ(x->State().Players[0].Key.UserID, staying[0]->id);
        EXPECT_EQ(x->State().PlayerCount, staying.size());
      }
      if (!staying.empty()) {
        EXPECT_EQ(hosts, 1);
        EXPECT_EQ(staying[0]->My().IsHost, 1);
        ASSERT_TRUE(service.rooms_.contains(0)) << "the room lives on for who stays";
      }
      for (Member* gone : left) EXPECT_TRUE(gone->ui.boxes.empty()) << gone->id;
    }
    EXPECT_FALSE(service.rooms_.contains(0)) << "the last one closes the room";
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(RoomProtocol, TwoPlayersLeavingAtOnceLeaveTheThirdAsHost) {
  Open({&b, &c});
  a.Room().QuitClick();
  b.Room().QuitClick();
  service.Pump();
  service.Advance(RoomSession::kOutWaitMs + 100);
  EXPECT_EQ(a.client.RoomScreen(), nullptr);
  EXPECT_EQ(b.client.RoomScreen(), nullptr);
  ASSERT_NE(c.client.RoomScreen(), nullptr);
  EXPECT_EQ(c.My().IsHost, 1);
  EXPECT_EQ(PlayerIds(c.State()), std::vector<std::string>{"CAT"});
  EXPECT_TRUE(service.rooms_.contains(0));
}

TEST_F(RoomProtocol, ALeaverWhoseRemovalNeverComesLeavesAloneAndKeepsTheRoomOpen) {
  Open({&b}, {&o});
  service.Drop(a);  // the host is gone without a word
  const size_t reports = service.updates.size();
  b.Room().QuitClick();
  service.Pump();
  ASSERT_NE(b.client.RoomScreen(), nullptr);
  service.Advance(RoomSession::kOutWaitMs);
  EXPECT_EQ(b.client.RoomScreen(), nullptr);
  EXPECT_NE(b.client.Lobby(), nullptr);
  EXPECT_EQ(service.updates.size(), reports) << "no closing report from a non-host";
  EXPECT_NE(o.client.RoomScreen(), nullptr) << "no close sent to the observers";
}

TEST_F(RoomProtocol, AHostAloneClosesTheRoomAndItsObserversSeeTheirText) {
  Open({}, {&o});
  EXPECT_TRUE(a.Room().QuitClick());
  service.Pump();
  EXPECT_EQ(o.client.RoomScreen(), nullptr);
  EXPECT_EQ(o.BoxLines(), Lines({46}));
  EXPECT_TRUE(service.rooms_.empty());
  const std::optional<RoomUpdate> last = DecodeRoomUpdate(service.updates.back());
  ASSERT_TRUE(last);
  EXPECT_EQ(last->state, ROOMSTATE_NONE);
}

TEST_F(RoomProtocol, TheRingFindsASilentPlayerEvenOneThatNeverSentAHeartbeat) {
  Open({&b, &c});
  service.Drop(c);  // before it ever sent a heartbeat
  service.Advance(50000);
  EXPECT_EQ(a.State().PlayerCount, 3) << "not before a minute of silence";
  service.Advance(40000);
  for (Member* m : {&a, &b}) EXPECT_EQ(PlayerIds(m->State()), (std::vector<std::string>{"ANN", "BEN"}));
  // The two remaining keep each other alive.
  service.Advance(200000);
  EXPECT_EQ(a.State().PlayerCount, 2);
  EXPECT_EQ(b.State().PlayerCount, 2);
}

TEST_F(RoomProtocol, WithOnePlayerTheRingIsIdle) {
  Open({}, {&o});
  const size_t sent = a.game.sent.size();
  service.Advance(30000);
  for (size_t i = sent; i < a.game.sent.size(); ++i) {
    EXPECT_NE(PacketCodeOf(a.game.sent[i]), PKT_RELAY);
  }
}

TEST_F(RoomProtocol, ChatReachesPlayersAndObserversAndObserversChatOnlyWhenAllowed) {
  Open({&b}, {&o});
  ASSERT_NE(o.client.RoomScreen(), nullptr);
  EXPECT_EQ(o.My().Location, LOC_OBSERVING);
  b.Room().SetChatInput("hello");
  b.Room().ChatKey(0, false);
  service.Pump();
  for (Member* m : {&a, &b, &o}) EXPECT_EQ(m->RoomLines().back(), "[BEN] hello") << m->id;
  // A long line is cut to 80 bytes with its prefix.
  b.Room().SetChatInput(std::string(100, 'x'));
  b.Room().ChatKey(0, false);
  service.Pump();
  EXPECT_EQ(a.RoomLines().back().size(), 80u);
  // F3 appends its macro and sends at once; modifiers do nothing.
  b.Room().SetChatInput("go ");
  b.Room().ChatKey(3, true);
  EXPECT_EQ(b.Room().ChatInput(), "go ");
  b.Room().ChatKey(3, false);
  service.Pump();
  EXPECT_EQ(a.RoomLines().back(), "[BEN] go M3");
  // A forbidden word stays home.
  b.Room().SetChatInput("so b-a-d");
  b.Room().ChatKey(0, false);
  service.Pump();
  EXPECT_EQ(b.RoomLines().back(), "S127");
  EXPECT_EQ(a.RoomLines().back(), "[BEN] go M3");
  // Observers without observer chat are told so.
  a.Room().OptionClick(2, false);
  service.Pump();
  EXPECT_EQ(o.State().ObserverChat, 0);
  o.Room().SetChatInput("hi");
  o.Room().ChatKey(0, false);
  service.Pump();
  EXPECT_EQ(o.Room().ChatLines().back().text, "S44");
  EXPECT_EQ(o.Room().ChatLines().back().color, kColorRed);
  EXPECT_EQ(a.RoomLines().back(), "[BEN] go M3");
}

TEST_F(RoomProtocol, ChatAndNameCutsNeverSplitADoubleByteCharacter) {
  // A four-letter ID makes a prefix of odd length: the cut at 80 bytes falls inside a character.
  Member& benj = service.Add("BENJ");
  Open({&benj});
  std::string hangul;
  for (int i = 0; i < 45; ++i) hangul += "\xB0\xA1";
  benj.Room().SetChatInput(hangul);
  benj.Room().ChatKey(0, false);
  service.Pump();
  // "[BENJ] " is seven bytes: 36 whole characters fit the 80, a 37th would be cut in half.
  EXPECT_EQ(a.RoomLines().back().size(), 7u + 72u);
  benj.Room().QuitClick();
  service.Pump();
  benj.Lobby().NewClick();
  benj.client.RoomInfoSel()->SetRoomName("X" + hangul);
  benj.client.RoomInfoSel()->OkClick();
  EXPECT_EQ(benj.State().RoomName.size(), 29u) << "one byte and 14 whole characters of 30 bytes";
}

// Records that break a limit are dropped whole, whoever sends them.
TEST_F(RoomProtocol, BrokenRecordsFromTheHostAreDroppedWhole) {
  Open({&b});
  const TRoomState before = b.State();
  const std::vector<std::function<void(TRoomState&)>> breaks = {
      [](TRoomState& r) { r.PlayerCount = 5; },
      [](TRoomState& r) { r.ObserverCount = 9; },
      [](TRoomState& r) { r.Club = 9; },
      [](TRoomState& r) { r.Course = 3; },  // club 0 has three courses
      [](TRoomState& r) { r.GameLevel = 3; },
      [](TRoomState& r) { r.GameMode = 3; },
      [](TRoomState& r) { r.Players[1].Team = 2; },
      [](TRoomState& r) { r.Players[1].GolferType = 6; },
      [](TRoomState& r) { r.RoomNumber = 70000; },
  };
  for (const auto& breaking : breaks) {
    TRoomState broken = a.State();
    broken.Betting = 9;
    breaking(broken);
    service.Forge(a, b.conn, EncodeRoomStatePayload(0, broken));
    EXPECT_EQ(b.State(), before);
  }
  // A payload shorter than its record is dropped too.
  std::vector<uint8_t> short_state = EncodeRoomStatePayload(0, a.State());
  short_state.resize(100);
  service.Forge(a, b.conn, short_state);
  EXPECT_EQ(b.State(), before);
  // The same record whole and in range is taken.
  TRoomState good = a.State();
  good.Betting = 9;
  service.Forge(a, b.conn, EncodeRoomStatePayload(0, good));
  EXPECT_EQ(b.State().Betting, 9);
}

}  // namespace
}  // namespace wz::client
