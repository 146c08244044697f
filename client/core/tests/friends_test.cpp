#include <gtest/gtest.h>

#include "client_core_fakes/social_fixture.h"

namespace wz::client {
namespace {

using testing_client::Lines;
using testing_client::SocialFixture;

std::vector<FriendListItem> Group(const std::string& group, const std::string& stem, int count) {
  std::vector<FriendListItem> items;
  for (int i = 0; i < count; ++i) items.push_back({group, stem + std::to_string(i), 1});
  return items;
}

struct FriendsFixture : SocialFixture {
  explicit FriendsFixture(std::vector<FriendListItem> items) {
    client.StoreFriendList(items);
  }
  FriendCenter& friends() { return social().Friends(); }
  std::vector<std::string> RowIds() {
    std::vector<std::string> ids;
    for (const auto& row : friends().Rows()) {
      if (row) ids.push_back(row->UserID);
    }
    return ids;
  }
};

TEST(FriendList, TheLoginsListKeepsOneEntryPerFriendAndNoMoreThanABodyCanHold) {
  std::vector<FriendListItem> items = Group("A", "F", 400);
  items.insert(items.begin() + 1, {"B", "F0", 1});
  FriendsFixture f(items);
  EXPECT_EQ(f.friends().Table().size(), FriendCenter::kMaxFriends);
  EXPECT_EQ(f.friends().Table()[0].group, "A");
  EXPECT_EQ(f.friends().Table()[1].key.UserID, "F1");

  // A count that the body does not hold is refused whole.
  std::vector<uint8_t> body = EncodeFriendList(Group("A", "F", 3));
  body[4] = 4;
  EXPECT_FALSE(DecodeFriendList(body));
}

TEST(FriendWindow, WithoutFriendsTheButtonSaysHowToAddOneInsteadOfOpeningAnEmptyWindow) {
  FriendsFixture f({});
  f.friends().ShowFriends();
  EXPECT_FALSE(f.dialogs.IsOpen(DialogId::kFriends));
  ASSERT_EQ(f.ui.boxes.size(), 1u);
  EXPECT_EQ(f.ui.boxes[0].lines, Lines({152}));
}

TEST(FriendWindow, AGroupOfTwentyThreeHasThreePagesAndNextOnTheLastKeepsIt) {
  std::vector<FriendListItem> items = Group("Golf", "G", 23);
  items.insert(items.begin() + 5, {"golf", "LOWER", 1});  // case makes another group
  items.push_back({"Work", "W0", 1});
  FriendsFixture f(items);
  f.friends().ShowFriends();
  EXPECT_TRUE(f.dialogs.IsOpen(DialogId::kFriends));
  EXPECT_EQ(f.friends().Groups(), (std::vector<std::string>{"Golf", "golf", "Work"}));
  EXPECT_EQ(f.friends().CountLabel(), "(1/3)");
  EXPECT_EQ(f.RowIds().size(), 10u);
  f.friends().NextClick();
  EXPECT_EQ(f.friends().CountLabel(), "(2/3)");
  f.friends().NextClick();
  EXPECT_EQ(f.friends().CountLabel(), "(3/3)");
  EXPECT_EQ(f.RowIds(), (std::vector<std::string>{"G20", "G21", "G22"}));
  f.friends().NextClick();
  EXPECT_EQ(f.friends().CountLabel(), "(3/3)");
  f.friends().PrevClick();
  EXPECT_EQ(f.friends().CountLabel(), "(2/3)");
  f.friends().GroupChosen(1);
  EXPECT_EQ(f.friends().CountLabel(), "(1/1)");
  EXPECT_EQ(f.RowIds(), std::vector<std::string>{"LOWER"});
}

TEST(FriendWindow, WhereaboutsAreAskedASecondAfterTheLastPageChangeAndShownPerRow) {
  std::vector<FriendListItem> items = Group("A", "F", 12);
  FriendsFixture f(items);
  f.client.MutableConfig().strings[56] = "room {RoomNo} {Status}";
  f.friends().ShowFriends();
  f.timers.Advance(900);
  f.friends().NextClick();
  f.friends().PrevClick();
  f.timers.Advance(900);
  EXPECT_TRUE(f.Sent(PKT_FRIEND_STATUS).empty());
  f.timers.Advance(100);
  const auto asked = f.Sent(PKT_FRIEND_STATUS);
  ASSERT_EQ(asked.size(), 1u);
  const auto keys = *DecodeFriendStatusRequest(asked[0]);
  EXPECT_EQ(keys[0].UserID, "F0");
  EXPECT_EQ(keys[9].UserID, "F9");
  EXPECT_EQ(f.friends().MessageLine(), "S70");
  f.timers.Advance(5000);
  EXPECT_EQ(f.Sent(PKT_FRIEND_STATUS).size(), 1u) << "asked once per page change";

  std::array<TFriendStatus, kFriendStatusRows> rows{};
  for (size_t i = 0; i < rows.size(); ++i) rows[i].key.UserID = "F" + std::to_string(i);
  rows[0] = {{1, "F0", 0}, LOC_LOBBY, 0, 1};
  rows[1] = {{1, "F1", 0}, LOC_PLAYING, 6, 1};
  rows[2] = {{1, "F2", 0}, LOC_LOBBY, 0, 2};  // another server
  rows[3] = {{1, "F3", 0}, LOC_LOBBY, 0, -1};
  rows[4] = {{1, "F4", 0}, LOC_LOBBY, 0, 300};  // no such server
  rows[5] = {{1, "F5", 0}, 9, 0, 1};
  rows[6] = {{1, "ELSE", 0}, LOC_LOBBY, 0, 1};  // the page changed meanwhile
  rows[7] = {{1, "F7", 0}, LOC_OBSERVING, 0, 1};
  f.game.Deliver(EncodeFriendStatusAnswer(rows));
  const auto& statuses = f.friends().Statuses();
  EXPECT_EQ(statuses[0], "S104");
  EXPECT_EQ(statuses[1], "room 7 S51");
  EXPECT_EQ(statuses[2], "Guest A");
  EXPECT_EQ(statuses[3], "S139");  // not connected: said in words, not left empty
  EXPECT_EQ(statuses[4], std::nullopt);
  EXPECT_EQ(statuses[5], std::nullopt);
  EXPECT_EQ(statuses[6], std::nullopt);
  EXPECT_EQ(statuses[7], "room 1 S52");
  EXPECT_EQ(f.friends().MessageLine(), "");
}

TEST(FriendWindow, TheGroupShownStaysShownAfterARebuildAndTheLastDeletionClosesIt) {
  FriendsFixture f({{"A", "A0", 1}, {"B", "B0", 1}, {"B", "B1", 1}});
  f.friends().ShowFriends();
  f.friends().GroupChosen(1);
  f.friends().DeleteFriend("A0");
  EXPECT_EQ(f.friends().Groups(), (std::vector<std::string>{"B"}));
  EXPECT_EQ(f.RowIds(), (std::vector<std::string>{"B0", "B1"}));
  EXPECT_EQ(f.Sent(PKT_FRIEND_DELETE), std::vector<std::vector<uint8_t>>{EncodeFriendDelete("A0")});

  // A friend moved into a new group that sorts before: the window stays on "B".
  f.friends().SetFriendGroup("Z", {0, "B1", 0});
  f.game.Deliver(EncodeFriendAddAnswer(
      EncodeFriendGroupRequest(PKT_FRIEND_ADD, {"A", {2, "NEW", 0}}), 0));
  EXPECT_EQ(f.friends().Groups(), (std::vector<std::string>{"B", "Z", "A"}));
  EXPECT_EQ(f.friends().Group(), 0);
  EXPECT_EQ(f.RowIds(), std::vector<std::string>{"B0"});

  for (const char* id : {"B0", "B1", "NEW"}) f.friends().DeleteFriend(id);
  EXPECT_FALSE(f.friends().WindowOpen());
  EXPECT_FALSE(f.dialogs.IsOpen(DialogId::kFriends));
  EXPECT_FALSE(f.timers.IsRunning("friend check"));
}

TEST(FriendAdd, AnExistingFriendIsRefusedLocallyAndTheServiceDecidesTheRest) {
  FriendsFixture f({{"A", "LEE", 1}});
  f.friends().AddFriendDialog({1, "LEE", 9}, false, {});
  EXPECT_EQ(f.ui.boxes.back().lines, Lines({79}));
  EXPECT_FALSE(f.friends().Add().open);
  f.client.DismissMessage();

  f.friends().AddFriendDialog({4, "PARK", 9}, false, {});
  const FriendCenter::AddDialog& dialog = f.friends().Add();
  ASSERT_TRUE(dialog.open);
  EXPECT_TRUE(dialog.UserIdReadOnly());
  EXPECT_STREQ(dialog.Background(), "FAddFriend.bmp");
  EXPECT_EQ(dialog.groups, (std::vector<std::string>{"S74", "S75", "S76", "S77", "S78", "A"}));
  f.friends().SetAddGroupText("A very long group name");
  f.friends().AddOkClick();
  const auto asked = f.Sent(PKT_FRIEND_ADD);
  ASSERT_EQ(asked.size(), 1u);
  const FriendGroupRequest request = *DecodeFriendGroupRequest(asked[0]);
  EXPECT_EQ(request.group, "A very long ");
  EXPECT_EQ(request.key, (TUserKey{4, "PARK", 9}));
  EXPECT_EQ(f.friends().Table().size(), 1u) << "only the answer adds";

  f.game.Deliver(EncodeFriendAddAnswer(asked[0], 1));
  EXPECT_EQ(f.ui.boxes.back().lines, Lines({72}));
  f.game.Deliver(EncodeFriendAddAnswer(asked[0], 0));
  f.game.Deliver(EncodeFriendAddAnswer(asked[0], 0));
  ASSERT_EQ(f.friends().Table().size(), 2u) << "a friend added twice keeps one entry";
  EXPECT_EQ(f.friends().Table()[1].group, "A very long ");
  f.game.Deliver(EncodeFriendAddAnswer(asked[0], 7));
  EXPECT_EQ(f.friends().Table().size(), 2u);
}

TEST(FriendAdd, AGroupChangeFromARowMovesTheFriendAndTellsTheService) {
  FriendsFixture f({{"A", "LEE", 1}, {"S76", "KANG", 1}});
  f.friends().ShowFriends();
  f.friends().KindClick(0);
  const FriendCenter::AddDialog& dialog = f.friends().Add();
  ASSERT_TRUE(dialog.open);
  EXPECT_FALSE(dialog.UserIdReadOnly());
  EXPECT_STREQ(dialog.Background(), "FFriendKind.bmp");
  EXPECT_EQ(dialog.group_text, "A");
  f.friends().SetAddGroupText("S76");
  f.friends().AddOkClick();
  EXPECT_EQ(f.friends().Table()[0].group, "S76");
  EXPECT_EQ(f.friends().Groups(), std::vector<std::string>{"S76"});
  EXPECT_EQ(f.Sent(PKT_FRIEND_GROUP),
            std::vector<std::vector<uint8_t>>{EncodeFriendGroupRequest(
                PKT_FRIEND_GROUP, {"S76", {1, "LEE", 0}})});
}

}  // namespace
}  // namespace wz::client
