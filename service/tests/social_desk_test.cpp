#include <gtest/gtest.h>

#include "protocol/lobby/social_records.h"
#include "service_fixture.h"

namespace wz::service {
namespace {

using SocialDeskTest = ServiceCoreTest;

TEST_F(SocialDeskTest, FriendsAreAddedOnceAndOnlyFriendsWhereaboutsAreTold) {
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

TEST_F(SocialDeskTest, UserListPagesTenUsersOfOneWhereabouts) {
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

TEST_F(SocialDeskTest, HonestTypingNeverMeetsTheLimitsAndAFloodIsToldOnce) {
  const TUserKey a_ = Login(1, "A");
  const TUserKey b_ = Login(2, "B");
  const auto memo_to_b = [&] {
    TMemoRec memo;
    memo.addressee = b_;
    memo.text = "hello";
    return EncodeMemo(memo);
  };
  for (int i = 0; i < 50; ++i) {
    core_->OnBody(a_.ConnNo, EncodeLobbyChat("[A] line"));
    core_->OnBody(a_.ConnNo, memo_to_b());
    clock_.Advance(2000);
    if (i % 2 == 1) clock_.Advance(2000);
  }
  EXPECT_EQ(outbox_.Take(b_.ConnNo, PKT_MEMO).size(), 50u);
  EXPECT_EQ(outbox_.Take(a_.ConnNo, PKT_MEMO).size(), 0u);

  outbox_.sent.clear();
  clock_.Advance(60000);
  for (int i = 0; i < 30; ++i) {
    core_->OnBody(a_.ConnNo, EncodeLobbyChat("[A] flood"));
    core_->OnBody(a_.ConnNo, memo_to_b());
  }
  EXPECT_EQ(outbox_.Take(b_.ConnNo, PKT_MEMO).size(), 10u);
  const auto told = outbox_.Take(a_.ConnNo, PKT_MEMO);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(DecodeMemo(told[0])->sender.UserID, "ADMIN");
  const auto lines = outbox_.Take(a_.ConnNo, PKT_LOBBY_CHAT);
  ASSERT_EQ(lines.size(), 11u) << "ten echoed lines, and the notice";
  EXPECT_EQ(DecodeLobbyChat(lines[10])->rfind("[ADMIN] ", 0), 0u);
}

}  // namespace
}  // namespace wz::service
