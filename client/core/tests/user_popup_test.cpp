#include <gtest/gtest.h>

#include "client_core_fakes/social_fixture.h"

namespace wz::client {
namespace {

using testing_client::SocialFixture;

TEST(UserPopupPlace, BesideTheCursorAndKeptOnTheScreen) {
  struct Case {
    int x, y;
    PopupPlace expected;
  };
  // A popup of 150 x 200 on a screen 768 high.
  const std::vector<Case> cases = {
      {400, 300, {220, 285}},  // left of the cursor
      {179, 300, {209, 285}},  // near the left edge: right of it
      {180, 300, {0, 285}},
      {400, 10, {220, 0}},     // within 15 pixels of the top
      {400, 700, {220, 568}},  // near the bottom: on the bottom edge
      {400, 583, {220, 568}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceUserPopup(c.x, c.y, 150, 200, 768), c.expected) << c.x << "," << c.y;
  }
}

TEST(UserPopupLayout, TheVisibleButtonsStackFromTop62) {
  const PopupLayout host = ArrangeUserPopup(*PopupOffersOfMode(1), 12);
  EXPECT_EQ(host.button_tops[kPopupMemo], 62);
  EXPECT_EQ(host.button_tops[kPopupAddFriend], 92);
  EXPECT_EQ(host.button_tops[kPopupKick], 122);
  EXPECT_EQ(host.button_tops[kPopupUserInfo], 152);
  EXPECT_EQ(host.button_tops[kPopupDeleteFriend], std::nullopt);
  EXPECT_EQ(host.button_tops[kPopupGiveBall], std::nullopt);
  EXPECT_EQ(host.bottom_top, 182);
  EXPECT_EQ(host.client_height, 194);
  for (uint8_t mode = 0; mode <= 4; ++mode) EXPECT_FALSE((*PopupOffersOfMode(mode))[kPopupGiveBall]);
}

struct PopupFixture : SocialFixture {
  PopupFixture() {
    client.MutableConfig().strings[86] = "{USERID} asks you into room {NO}";
    client.My().RoomNo = 4;
    social().Room().open = true;
    social().Room().remove_user = [this](const TUserKey& user) { kicked.push_back(user.UserID); };
  }
  void Click(uint8_t mode, UserPopupButton button, TUserKey user = {6, "LEE", 31}) {
    social().Popup().Show(user, *PopupOffersOfMode(mode));
    social().Popup().Click(button);
  }
  std::vector<std::string> kicked;
};

TEST(UserPopupButtons, EachButtonDoesItsActionAndClosesThePopup) {
  PopupFixture f;
  f.Click(0, kPopupMemo);
  ASSERT_EQ(f.social().Memos().Composers().size(), 1u);
  EXPECT_EQ(f.social().Memos().Composers()[0]->TargetConnNo(), 31);
  EXPECT_FALSE(f.social().Popup().Open());
  EXPECT_FALSE(f.dialogs.IsOpen(DialogId::kUserPopup));

  f.Click(3, kPopupInvite);
  const auto memos = f.Sent(PKT_MEMO);
  ASSERT_EQ(memos.size(), 1u);
  EXPECT_EQ(DecodeMemo(memos[0])->text, "KIM asks you into room 5");
  EXPECT_EQ(DecodeMemo(memos[0])->addressee, (TUserKey{6, "LEE", 31}));

  f.Click(0, kPopupUserInfo);
  EXPECT_EQ(f.Sent(PKT_USER_INFO).size(), 1u);

  f.Click(4, kPopupDeleteFriend, {2, "LEE", 0});
  EXPECT_TRUE(f.client.Friends().empty());
  EXPECT_EQ(f.Sent(PKT_FRIEND_DELETE).size(), 1u);

  f.Click(0, kPopupAddFriend, {2, "PARK", 0});
  EXPECT_TRUE(f.social().Friends().Add().open);
  EXPECT_FALSE(f.social().Friends().Add().change_group);
}

TEST(UserPopupButtons, KickOnlyByTheHostOfAnOpenRoomAndNeverOneself) {
  PopupFixture f;
  f.Click(1, kPopupKick);
  EXPECT_TRUE(f.kicked.empty()) << "not the host";
  f.client.My().IsHost = 1;
  f.Click(1, kPopupKick, {3, "KIM", 42});
  EXPECT_TRUE(f.kicked.empty()) << "oneself";
  f.Click(2, kPopupKick);
  EXPECT_TRUE(f.kicked.empty()) << "a mode without the button";
  f.Click(1, kPopupKick);
  EXPECT_EQ(f.kicked, std::vector<std::string>{"LEE"});
  f.social().Room() = RoomHooks{};
  f.Click(1, kPopupKick);
  f.Click(3, kPopupInvite);
  EXPECT_EQ(f.kicked.size(), 1u);
  EXPECT_TRUE(f.Sent(PKT_MEMO).empty()) << "no room screen: no invitation";
}

TEST(UserPopupTimer, ClosesThreeSecondsAfterItWasShownAndAgainAfterAReshow) {
  PopupFixture f;
  f.social().Popup().Show({1, "A", 0}, *PopupOffersOfMode(0));
  f.timers.Advance(2000);
  f.social().Popup().Show({1, "B", 0}, *PopupOffersOfMode(0));
  f.timers.Advance(2999);
  EXPECT_TRUE(f.social().Popup().Open());
  EXPECT_EQ(f.social().Popup().User().UserID, "B");
  f.timers.Advance(1);
  EXPECT_FALSE(f.social().Popup().Open());
  EXPECT_FALSE(f.timers.IsRunning("user popup"));
}

TEST(UserInformation, ShowsTheAnswersUserWithRanksAveragesAndWhereabouts) {
  SocialFixture f;
  f.client.MutableConfig().strings[57] = "room {RoomNo}, {Status}";
  TUserInfoRec info;
  info.Code = PKT_USER_INFO;
  info.Key = {25, " LEE ", 0};
  info.Age = 0;
  info.Sex = 'F';
  info.Location = LOC_PLAYING;
  info.RoomNo = 4;
  info.HardRank = 0;
  info.EasyRank = 12;
  info.HardAverage = 0;
  info.EasyAverage = 7.5f;
  info.Balls = 777;
  info.GamesPlayed = 3;
  f.game.Deliver(EncodeUserInfo(info));
  ASSERT_TRUE(f.social().UserInfo().Open());
  const UserInfoView& view = f.social().UserInfo().View();
  EXPECT_EQ(view.hard_rank, "N/A");
  EXPECT_EQ(view.easy_rank, "12");
  EXPECT_EQ(view.hard_average, "N/A");
  EXPECT_EQ(view.easy_average, " 7.50");
  EXPECT_EQ(view.info, "(S54, N/A) room 5, S51");
  EXPECT_EQ(view.user_id, "LEE");
  EXPECT_EQ(view.level_icon, std::nullopt) << "no icon beyond the table";
  EXPECT_EQ(view.balls, "777");
  EXPECT_EQ(view.games, "3");

  // The own record that follows changes nothing of the user shown.
  TUserInfoRec mine = info;
  mine.Code = PKT_MY_INFO;
  mine.Balls = 5;
  f.game.Deliver(EncodeUserInfo(mine));
  EXPECT_EQ(f.social().UserInfo().View().balls, "777");

  struct Case {
    char sex;
    uint8_t age;
    uint8_t location;
    std::string info;
  };
  for (const Case& c : std::vector<Case>{{'M', 31, LOC_NONE, "(S53, 31) S55"},
                                          {'X', 20, LOC_LOBBY, "(N/A, 20) S103"},
                                          {'M', 20, 9, "(S53, 20) "}}) {
    info.Sex = c.sex;
    info.Age = c.age;
    info.Location = c.location;
    info.Key.Level = 17;
    f.game.Deliver(EncodeUserInfo(info));
    EXPECT_EQ(f.social().UserInfo().View().info, c.info);
    EXPECT_EQ(f.social().UserInfo().View().level_icon, 17);
  }
}

}  // namespace
}  // namespace wz::client
