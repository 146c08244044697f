#include <gtest/gtest.h>

#include "client/core/ports/ui.h"
#include "client/core/widgets/image_button_state.h"
#include "client/core/widgets/user_list_model.h"
#include "protocol/frame/packet_codes.h"

namespace wz::client {
namespace {

using Picture = ImageButtonState::Picture;

TEST(ImageButton, PressReleaseAndLeaveShowOverThenUp) {
  ImageButtonState button;
  EXPECT_EQ(button.Shown(), Picture::kUp);
  EXPECT_EQ(button.Mouse(), ImageButtonState::kNormal);
  button.MouseEnter();
  EXPECT_EQ(button.Shown(), Picture::kOver);
  button.MouseDown();
  EXPECT_EQ(button.Shown(), Picture::kDown);
  button.MouseUp();
  EXPECT_EQ(button.Shown(), Picture::kOver);
  EXPECT_EQ(button.Mouse(), ImageButtonState::kReleased);
  button.MouseLeave();
  EXPECT_EQ(button.Shown(), Picture::kUp);
}

TEST(ImageButton, ADisabledButtonKeepsItsDisabledPictureUntilEnabled) {
  ImageButtonState button;
  button.MouseEnter();
  button.MouseDown();
  button.SetEnabled(false);
  EXPECT_EQ(button.Shown(), Picture::kDisabled);
  button.MouseUp();
  button.MouseLeave();
  button.MouseEnter();
  EXPECT_EQ(button.Shown(), Picture::kDisabled);
  button.SetEnabled(true);
  EXPECT_EQ(button.Shown(), Picture::kUp);
  EXPECT_EQ(button.Mouse(), ImageButtonState::kNormal);
}

struct UserListFixture {
  UserListState state;
  std::vector<std::vector<uint8_t>> sent;
  std::vector<UiSound> sounds;
  UserListModel list{state,
                     [this](std::span<const uint8_t> body) { sent.emplace_back(body.begin(), body.end()); },
                     [this](UiSound sound) { sounds.push_back(sound); }};

  UserPageAnswer Page(uint16_t page, uint16_t count, size_t users) const {
    UserPageAnswer answer;
    answer.page = page;
    answer.page_count = count;
    for (size_t i = 0; i < users; ++i) answer.keys[i] = {1, "U" + std::to_string(i), 10};
    return answer;
  }
};

TEST(UserList, AFreshListShowsItsOneEmptyPageAndWaitingUsers) {
  UserListFixture f;
  // Never "1 / 0": an empty list still has the page it shows.
  EXPECT_EQ(f.list.PageLabel(), "1 / 1");
  EXPECT_FALSE(f.list.ViewButtonEnabled(kListWaiting));
  EXPECT_TRUE(f.list.ViewButtonEnabled(kListChatting));
}

TEST(UserList, APageOfThreeUsersShowsThreeRows) {
  UserListFixture f;
  const UserPageAnswer answer = DecodeUserPageAnswer(EncodeUserPageAnswer(f.Page(1, 4, 3))).value();
  ASSERT_TRUE(f.list.ReceiveUserPage(answer));
  const auto rows = f.list.Rows();
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].has_value(), i < 3) << i;
  EXPECT_EQ(rows[2]->UserID, "U2");
  EXPECT_EQ(f.list.PageLabel(), "2 / 4");
}

TEST(UserList, PagingStopsAtBothEndsWithoutAsking) {
  UserListFixture f;
  f.list.ReceiveUserPage(f.Page(0, 2, 10));
  f.list.PrevClick();
  EXPECT_TRUE(f.sent.empty());
  f.list.NextClick();
  ASSERT_EQ(f.sent.size(), 1u);
  EXPECT_EQ(f.sent[0], EncodeUserPageRequest(kListWaiting, 1));
  f.list.ReceiveUserPage(f.Page(1, 2, 10));
  f.list.NextClick();
  EXPECT_EQ(f.sent.size(), 1u);
  EXPECT_EQ(f.state.page, 1);
  EXPECT_EQ(f.sounds, std::vector<UiSound>(3, UiSound::kPaging));

  UserListFixture empty;
  empty.list.NextClick();
  EXPECT_EQ(empty.state.page, 0);
  EXPECT_TRUE(empty.sent.empty());
}

TEST(UserList, ChangingTheViewClearsTheKeysButKeepsTheRowsUntilTheAnswer) {
  UserListFixture f;
  f.list.ReceiveUserPage(f.Page(2, 5, 4));
  f.list.ViewButtonClick(kListInGame);
  EXPECT_EQ(f.sent.back(), EncodeUserPageRequest(kListInGame, 0));
  EXPECT_EQ(f.list.PageLabel(), "1 / 1");
  EXPECT_TRUE(f.state.keys[0].UserID.empty());
  EXPECT_TRUE(f.list.Rows()[0].has_value());
  EXPECT_FALSE(f.list.ViewButtonEnabled(kListInGame));
  EXPECT_TRUE(f.list.ViewButtonEnabled(kListWaiting));
}

TEST(UserList, APageOrCountAbove255IsDropped) {
  UserListFixture f;
  EXPECT_FALSE(f.list.ReceiveUserPage(f.Page(256, 300, 3)));
  EXPECT_FALSE(f.list.ReceiveUserPage(f.Page(0, 256, 3)));
  EXPECT_EQ(f.list.PageLabel(), "1 / 1");
  EXPECT_FALSE(f.list.Rows()[0].has_value());
}

TEST(UserLabel, PopupOffersByMode) {
  EXPECT_EQ(PopupOffersOfMode(4), (UserPopupOffers{true, false, true, false, true, false, true}));
  EXPECT_EQ(PopupOffersOfMode(0), (UserPopupOffers{true, true, false, false, false, false, true}));
  EXPECT_EQ(PopupOffersOfMode(1), (UserPopupOffers{true, true, false, false, false, true, true}));
  EXPECT_FALSE(PopupOffersOfMode(5));
}

TEST(WebAddress, OnlyHttpAndHttpsPagesWithAHost) {
  for (const char* good : {"http://example.com/", "HTTPS://example.com/page?x=1", "http://127.0.0.1:8080"}) {
    EXPECT_TRUE(IsWebAddress(good)) << good;
  }
  for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "http://", "http:///x",
                          "ftp://example.com/", "http://exa mple.com/", "-x http://a/"}) {
    EXPECT_FALSE(IsWebAddress(bad)) << bad;
  }
}

}  // namespace
}  // namespace wz::client
