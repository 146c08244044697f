#include "service_core.h"

#include <gtest/gtest.h>

#include "protocol/frame/relay.h"
#include "protocol/lobby/social_records.h"
#include "service_fixture.h"

namespace wz {
namespace {

TEST_F(ServiceCoreTest, RoomReportsListOnlyThePlayersWhoJoined) {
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
