#include <gtest/gtest.h>

#include "protocol/link/link_envelope.h"
#include "protocol/link/message_payloads.h"
#include "protocol/frame/relay.h"
#include "protocol/room/game_payloads.h"
#include "protocol/start_ini/start_settings.h"
#include "service_fixture.h"

namespace wz::service {
namespace {

// A hosts a room that B and C play in and W watches, on a server whose bet tables allow the bets
// here; the clock is the service's own.
class RoomRelaysTest : public ServiceCoreTest {
 protected:
  void SetUp() override {
    ServiceSettings settings;
    settings.server_index = 1;
    OpenService(":memory:", settings);
    a_ = Login(1, "A");
    b_ = Login(2, "B");
    c_ = Login(3, "C");
    w_ = Login(4, "W");
    const RoomTerms terms{ModeNumber(GameMode::kStrokePlay), 100};
    room_ = RoomWith({a_, b_, c_}, ROOMSTATE_WAITING, {}, terms);
    Join(room_, a_, w_, true, terms);
    outbox_.sent.clear();
  }

  // True when the payload, relayed from one member to another, was forwarded.
  bool Carried(const TUserKey& from, const TUserKey& to, const std::vector<uint8_t>& payload) {
    Relay(from, to, payload);
    return Relayed(to.ConnNo);
  }

  std::vector<uint8_t> Removal(const TUserKey& named) const {
    return EncodeKeyPayload(ROOM_USER_REMOVED, room_, named);
  }

  TUserKey a_, b_, c_, w_;
  uint16_t room_ = 0;
};

TEST_F(RoomRelaysTest, AMemberIsRemovedByAnotherOnlyAfterAMinuteWithoutHeartbeats) {
  struct Case {
    const char* what;
    uint32_t advance_ms;
    bool heartbeat;  // B sends one to C first
    bool removed;
  };
  const Case cases[] = {
      {"just after B joined", 0, false, false},
      {"59.999 s after B joined", 59999, false, false},
      {"just after a heartbeat of B", 1, true, false},
      {"59.999 s after B's heartbeat", 59999, false, false},
      {"a minute after B's heartbeat", 1, false, true},
  };
  for (const Case& c : cases) {
    clock_.Advance(c.advance_ms);
    if (c.heartbeat) {
      ASSERT_TRUE(Carried(b_, c_, EncodeKeyPayload(ROOM_HEARTBEAT, room_, b_)));
    }
    EXPECT_EQ(Carried(c_, a_, Removal(b_)), c.removed) << c.what;
  }
  EXPECT_FALSE(core_->Rooms().Find(room_)->members.RoleOf(b_.ConnNo));
  // The rest of the removal still reaches the players, and B's lines no longer do.
  EXPECT_TRUE(Carried(c_, c_, Removal(b_)));
  EXPECT_FALSE(Carried(b_, a_, EncodeRoomChat(TRoomChat{room_, 0, "[B] still here", 0})));
}

TEST_F(RoomRelaysTest, ThePlayerAfterADisconnectedHostReportsTheRoom) {
  core_->OnClosed(a_.ConnNo);
  ReportRoom(room_, {c_}, ROOMSTATE_PLAYING);
  EXPECT_EQ(core_->Rooms().Find(room_)->summary.State, ROOMSTATE_WAITING) << "C is no host";
  ReportRoom(room_, {b_}, ROOMSTATE_PLAYING);
  const RoomRegistry::Room* room = core_->Rooms().Find(room_);
  EXPECT_EQ(room->summary.State, ROOMSTATE_PLAYING);
  EXPECT_EQ(room->summary.PlayerCount, 2);
  EXPECT_EQ(room->summary.PlayerKeys[0], b_);
  // The clients still list A until their ring finds it gone; their removal of A goes through.
  EXPECT_TRUE(Carried(c_, b_, Removal(a_)));
}

TEST_F(RoomRelaysTest, ALeaversOwnLeaveGoesOnUntilTheNewHostConfirmsIt) {
  const std::vector<uint8_t> leave = EncodeKeyPayload(ROOM_LEAVE, room_, a_);
  EXPECT_TRUE(Carried(a_, b_, leave));
  EXPECT_TRUE(core_->Rooms().Find(room_)->IsHost(b_.ConnNo));
  EXPECT_TRUE(Carried(a_, c_, leave));
  EXPECT_TRUE(Carried(a_, w_, leave));
  EXPECT_FALSE(Carried(a_, b_, EncodeRoomChat(TRoomChat{room_, 0, "[A] bye", 0})));
  EXPECT_FALSE(Carried(c_, a_, EncodeRemoved(room_, a_, 0))) << "only the host confirms";
  EXPECT_TRUE(Carried(b_, a_, EncodeRemoved(room_, a_, 0)));
  EXPECT_FALSE(Carried(a_, c_, leave)) << "a confirmed leaver is nobody in the room";
  // The old host's own close of the room, once its wait ran out, closes nothing.
  ReportRoom(room_, {a_}, ROOMSTATE_NONE);
  EXPECT_NE(core_->Rooms().Find(room_), nullptr);
}

TEST_F(RoomRelaysTest, ObserversGetGameMessagesWhileTheRoomAllowsThem) {
  LinkEnvelope envelope;
  envelope.sender = MakeEnvelopeId("B");
  envelope.payload = TextPayload(GM_CHAT, "good shot");
  const std::vector<uint8_t> chat = EncodeGameMessagePayload(room_, EncodeEnvelope(envelope));
  EXPECT_TRUE(Carried(b_, w_, chat));
  TRoomState closed;
  closed.ObserversAllowed = 0;
  ASSERT_TRUE(Carried(a_, w_, EncodeRoomStatePayload(room_, closed)));
  EXPECT_FALSE(Carried(b_, w_, chat));
  EXPECT_TRUE(Carried(b_, c_, chat));
}

TEST_F(RoomRelaysTest, APlayerLosesNoMoreThanTheLesserOfTheRoomAndTheStartHeWasSent) {
  StartSettings start;
  start.max_players = 3;
  for (size_t i = 0; i < 3; ++i) start.players[i].id = std::string(1, static_cast<char>('A' + i));
  // B's text goes out before the host reports the room playing, as a host in the second team
  // sends the first team theirs; C's after.
  start.betting = 20;
  start.my_no = 1;
  ASSERT_TRUE(Carried(a_, b_, EncodeStartGamePayload(room_, WriteStartFile(start), 0)));
  ReportRoom(room_, {a_, b_, c_}, ROOMSTATE_PLAYING);
  start.betting = 5000;
  start.my_no = 2;
  ASSERT_TRUE(Carried(a_, c_, EncodeStartGamePayload(room_, WriteStartFile(start), 0)));

  struct Case {
    const char* what;
    TUserKey loser;
    int32_t amount;
    int32_t balls;
  };
  const Case cases[] = {
      {"more than the bet of 20 B's game was started at", b_, -21, 10000},
      {"B's stake at 20", b_, -20, 9980},
      {"more than the bet of 100 C was shown", c_, -101, 10000},
      {"C's stake at 100", c_, -100, 9900},
  };
  // Each settles a hole of its own that A won: A's game reports the stake, then the hole scores.
  uint8_t hole = 0;
  const auto hole_score = [&](const TUserKey& player, uint8_t strokes) {
    THoleScore score;
    score.room_number = room_;
    score.club = 1;
    score.course = 2;
    score.hole = hole;
    score.strokes = strokes;
    core_->OnBody(player.ConnNo, EncodeHoleScore(score));
  };
  for (const Case& c : cases) {
    TBallTransfer transfer;
    transfer.other.UserID = c.loser.UserID;
    transfer.amount = c.amount;
    core_->OnBody(a_.ConnNo, EncodeBallTransfer(transfer));
    hole_score(a_, 3);
    hole_score(b_, 4);
    hole_score(c_, 4);
    EXPECT_EQ(BallsOf(c.loser.UserID), c.balls) << c.what;
    ++hole;
  }
}

using RoomDeskTest = ServiceCoreTest;

TEST_F(RoomDeskTest, RoomReportsListOnlyThePlayersWhoJoined) {
  const TUserKey a = Login(1, "A");
  const TUserKey b = Login(2, "B");
  const uint16_t room = RoomWith({a});
  // The host lists B, who never asked, and a made-up ID on B's connection.
  ReportRoom(room, {a, b, TUserKey{0, "FAKE", 2}}, ROOMSTATE_WAITING);
  const RoomRegistry::Room* listed = core_->Rooms().Find(room);
  EXPECT_EQ(listed->summary.PlayerCount, 1);
  EXPECT_EQ(listed->summary.PlayerKeys[1], TUserKey{});
  EXPECT_FALSE(listed->members.RoleOf(2));
}

TEST_F(RoomDeskTest, RelaysGoOnlyBetweenLoggedInConnections) {
  Login(1, "A");
  core_->OnOpened(2);
  const std::vector<uint8_t> payload{1, 2, 3, 4, 5, 6};
  core_->OnBody(1, *EncodeRelay(2, payload));
  core_->OnBody(2, *EncodeRelay(1, payload));
  core_->OnBody(1, *EncodeRelay(99, payload));
  EXPECT_TRUE(outbox_.sent.empty());
}

}  // namespace
}  // namespace wz::service
