#include "service_core.h"

#include <gtest/gtest.h>

#include "client/core/byte_codec.h"
#include "client/core/lobby_records.h"
#include "client/core/login_records.h"
#include "client/core/packet_codes.h"
#include "client/core/relay.h"
#include "client/core/report_records.h"
#include "client/core/social_records.h"

namespace wz {
namespace {

class RecordingOutbox final : public Outbox {
 public:
  void Send(int32_t conn, std::vector<uint8_t> body) override { sent.push_back({conn, std::move(body)}); }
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

class ServiceCoreTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    accounts_ = AccountStore::Open(":memory:", HashCost::kThrowAway, 10000, error);
    ASSERT_TRUE(accounts_) << error;
    core_ = std::make_unique<ServiceCore>(*accounts_, outbox_, clock_, [] { return 45000.25; },
                                          ServiceSettings{});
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

  // Host on connection 1 with a room listing the given players.
  uint16_t RoomWith(const std::vector<TUserKey>& players) {
    core_->OnBody(players[0].ConnNo, EncodeRoomCreateRequest(RoomCreateRequest{}));
    const auto answer = outbox_.Take(players[0].ConnNo, PKT_ROOM_CREATE);
    EXPECT_EQ(answer.size(), 1u);
    ByteReader in{std::span(answer.at(0)).subspan(4)};
    const uint16_t number = in.U16();
    RoomUpdate update;
    update.room_number = number;
    update.state = ROOMSTATE_PLAYING;
    update.room.MaxPlayers = 4;
    for (size_t i = 0; i < players.size(); ++i) update.room.PlayerKeys[i] = players[i];
    core_->OnBody(players[0].ConnNo, EncodeRoomUpdate(update));
    return number;
  }

  RecordingOutbox outbox_;
  VirtualClock clock_;
  std::unique_ptr<AccountStore> accounts_;
  std::unique_ptr<ServiceCore> core_;
};

TEST_F(ServiceCoreTest, BallTransfersAreBookedWithTheCommissionAndTheRecordIsResent) {
  const TUserKey a = Login(1, "A");
  const TUserKey b = Login(2, "B");
  Login(3, "STRANGER");
  RoomWith({a, b});

  struct Case {
    std::string other;
    uint8_t kind;
    int32_t amount;
    int32_t balls_of_b;
  };
  // Winnings lose 10 %, at least one ball; debits and other kinds are booked as they are.
  for (const Case& c : {Case{"B", TRANSFER_SETTLEMENT, 100, 10090},
                        Case{"B", TRANSFER_SETTLEMENT, 5, 10094},
                        Case{"B", TRANSFER_SETTLEMENT, -94, 10000},
                        Case{"B", TRANSFER_POWER_BALL, -20000, 0},
                        Case{"B", TRANSFER_PENALTY_BALL, 30, 30},
                        Case{"STRANGER", TRANSFER_SETTLEMENT, 500, 30},
                        Case{"B", 7, 500, 30}}) {
    TBallTransfer transfer;
    transfer.sender = a;
    transfer.other.UserID = c.other;
    transfer.kind = c.kind;
    transfer.amount = c.amount;
    core_->OnBody(1, EncodeBallTransfer(transfer));
    EXPECT_EQ(BallsOf("B"), c.balls_of_b) << c.other << " " << c.amount;
  }
  EXPECT_EQ(BallsOf("STRANGER"), 10000);
  const auto records = outbox_.Take(2, PKT_MY_INFO);
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(DecodeUserInfo(records.back())->Balls, 30);
}

TEST_F(ServiceCoreTest, GameResultsCountOnlyFromAMemberAndOnlyForItsPlayers) {
  const TUserKey a = Login(1, "A");
  const TUserKey b = Login(2, "B");
  Login(3, "C");
  const uint16_t room = RoomWith({a, b});

  TGameResult result;
  result.room_number = room;
  result.game_level = 0;
  result.player_count = 3;
  result.entries[0].key.UserID = "A";
  result.entries[0].total_strokes = 72;
  result.entries[1].key.UserID = "B";
  result.entries[1].total_strokes = 80;
  result.entries[2].key.UserID = "C";
  result.entries[2].total_strokes = 60;
  core_->OnBody(3, EncodeGameResult(result));
  EXPECT_EQ(accounts_->Find("A")->games, 0);

  core_->OnBody(1, EncodeGameResult(result));
  EXPECT_EQ(accounts_->Find("A")->games, 1);
  EXPECT_EQ(accounts_->Find("B")->hard_average, 80.0f);
  EXPECT_EQ(accounts_->Find("C")->games, 0);
  EXPECT_EQ(outbox_.Take(2, PKT_MY_INFO).size(), 1u);
  EXPECT_TRUE(outbox_.Take(3, PKT_MY_INFO).empty());
}

TEST_F(ServiceCoreTest, RoomReportsCannotListSomeoneUnderAnotherConnection) {
  const TUserKey a = Login(1, "A");
  Login(2, "B");
  // B's connection with a made-up ID: the key is dropped, so connection 2 is no member.
  const uint16_t room = RoomWith({a, TUserKey{0, "FAKE", 2}});
  EXPECT_EQ(core_->Rooms().Find(room)->summary.PlayerCount, 1);
  EXPECT_FALSE(core_->Rooms().Find(room)->members.contains(2));
}

TEST_F(ServiceCoreTest, FriendsAreAddedOnceAndOnlyFriendsWhereaboutsAreTold) {
  const TUserKey a = Login(1, "A");
  Login(2, "B");
  Login(3, "C");
  accounts_->CheckOrCreate("OFFLINE", "x");

  struct Case {
    std::string friend_id;
    uint16_t result;
  };
  for (const Case& c : {Case{"b", 0}, Case{"B", 1}, Case{"A", 1}, Case{"UNKNOWN", 1},
                        Case{"OFFLINE", 0}}) {
    FriendGroupRequest request;
    request.group = "Club";
    request.key.UserID = c.friend_id;
    core_->OnBody(1, EncodeFriendGroupRequest(PKT_FRIEND_ADD, request));
    const auto answers = outbox_.Take(1, PKT_FRIEND_ADD);
    ASSERT_EQ(answers.size(), 1u);
    ByteReader in{std::span(answers[0]).subspan(35)};
    EXPECT_EQ(in.U16(), c.result) << c.friend_id;
  }

  core_->OnBody(1, EncodeKeyRequest(PKT_FRIEND_LIST, a));
  const auto list = outbox_.Take(1, PKT_FRIEND_LIST);
  ASSERT_EQ(list.size(), 1u);
  const auto friends = DecodeFriendList(list[0]);
  ASSERT_EQ(friends->size(), 2u);
  EXPECT_EQ((*friends)[0].user_id, "B");
  EXPECT_EQ((*friends)[0].group, "Club");

  std::array<TUserKey, kFriendStatusRows> asked{};
  asked[0].UserID = "B";
  asked[1].UserID = "C";
  asked[2].UserID = "OFFLINE";
  core_->OnBody(1, EncodeFriendStatusRequest(asked));
  const auto status = outbox_.Take(1, PKT_FRIEND_STATUS);
  ASSERT_EQ(status.size(), 1u);
  const auto rows = DecodeFriendStatusAnswer(status[0]);
  EXPECT_EQ((*rows)[0].status, LOC_LOBBY);
  EXPECT_EQ((*rows)[0].server_index, 0);
  EXPECT_EQ((*rows)[1].key.UserID, "");  // not a friend
  EXPECT_EQ((*rows)[1].server_index, -1);
  EXPECT_EQ((*rows)[2].key.UserID, "OFFLINE");
  EXPECT_EQ((*rows)[2].server_index, -1);
}

TEST_F(ServiceCoreTest, UserListPagesTenUsersOfOneWhereabouts) {
  for (int32_t conn = 1; conn <= 12; ++conn) Login(conn, "U" + std::to_string(conn));
  KeepAlive playing;
  playing.location = LOC_PLAYING;
  core_->OnBody(12, EncodeKeepAlive(playing));

  struct Case {
    uint8_t kind;
    uint16_t page;
    uint16_t answered_page;
    uint16_t pages;
    std::string first;
  };
  for (const Case& c : {Case{LOC_LOBBY, 0, 0, 2, "U1"}, Case{LOC_LOBBY, 1, 1, 2, "U11"},
                        Case{LOC_LOBBY, 9, 1, 2, "U11"}, Case{LOC_PLAYING, 0, 0, 1, "U12"},
                        Case{LOC_OBSERVING, 0, 0, 0, ""}}) {
    core_->OnBody(1, EncodePageRequest(PKT_USER_LIST, PageRequest{c.kind, c.page}));
    const auto answers = outbox_.Take(1, PKT_USER_LIST);
    ASSERT_EQ(answers.size(), 1u);
    const auto answer = DecodeUserListAnswer(answers[0]);
    EXPECT_EQ(answer->page, c.answered_page);
    EXPECT_EQ(answer->page_count, c.pages);
    EXPECT_EQ(answer->users[0].UserID, c.first);
  }
}

TEST_F(ServiceCoreTest, RelaysGoOnlyBetweenLoggedInConnections) {
  Login(1, "A");
  core_->OnOpened(2);
  const std::vector<uint8_t> payload{1, 2, 3, 4, 5, 6};
  core_->OnBody(1, *EncodeRelay(2, payload));
  core_->OnBody(2, *EncodeRelay(1, payload));
  core_->OnBody(1, *EncodeRelay(99, payload));
  EXPECT_TRUE(outbox_.sent.empty());
}

TEST_F(ServiceCoreTest, LoggingOutFreesTheIdAndLeavesTheRoom) {
  const TUserKey a = Login(1, "A");
  const uint16_t room = RoomWith({a});
  core_->OnClosed(1);
  EXPECT_EQ(core_->Rooms().Find(room), nullptr);
  EXPECT_EQ(core_->OnlineCount(), 0u);
  EXPECT_EQ(Login(2, "A").ConnNo, 2);
}

TEST_F(ServiceCoreTest, ASecondLoginTakesOverAndTheOldConnectionsEndLeavesItAlone) {
  const TUserKey first = Login(1, "A");
  RoomWith({first});
  const TUserKey second = Login(2, "A");
  EXPECT_EQ(second.ConnNo, 2);
  EXPECT_EQ(outbox_.closed, std::vector<int32_t>{1});
  EXPECT_EQ(outbox_.Take(1, PKT_NOTICE).size(), 1u);
  EXPECT_EQ(core_->Rooms().Count(), 0u);

  core_->OnClosed(1);
  EXPECT_TRUE(core_->IsLoggedIn(2));
  EXPECT_EQ(core_->SendToUsers(EncodeNotice(NOTICE_RESTRICT), "A"), 1u);
  EXPECT_EQ(outbox_.Take(2, PKT_NOTICE).size(), 1u);
}

}  // namespace
}  // namespace wz
