#include "client/core/social/user_popup.h"

#include <cstdio>

#include "client/core/settings/client_text.h"
#include "client/core/social/client_social.h"
#include "client/core/social/friend_center.h"
#include "client/core/social/memo_center.h"

namespace wz::client {
namespace {

constexpr int kFirstButtonTop = 62;
constexpr int kButtonPitch = 30;
constexpr int kCursorGap = 30;
constexpr int kAboveCursor = 15;

std::string NotAvailableOr(int32_t value) { return value == 0 ? "N/A" : std::to_string(value); }

std::string AverageText(float average) {
  if (average == 0.0f) return "N/A";
  char text[32];
  std::snprintf(text, sizeof text, "%5.2f", static_cast<double>(average));
  return text;
}

}  // namespace

PopupPlace PlaceUserPopup(int x, int y, int width, int height, int screen_height) {
  PopupPlace place;
  place.left = x - width - kCursorGap < 0 ? x + kCursorGap : x - width - kCursorGap;
  if (y - kAboveCursor < 0) {
    place.top = 0;
  } else if (y - kAboveCursor + height <= screen_height) {
    place.top = y - kAboveCursor;
  } else {
    place.top = screen_height - height;
  }
  return place;
}

PopupLayout ArrangeUserPopup(const UserPopupOffers& offers, int bottom_height) {
  PopupLayout layout;
  int shown = 0;
  for (size_t i = 0; i < offers.size(); ++i) {
    if (offers[i]) layout.button_tops[i] = kFirstButtonTop + kButtonPitch * shown++;
  }
  layout.bottom_top = kFirstButtonTop + kButtonPitch * shown;
  layout.client_height = layout.bottom_top + bottom_height;
  return layout;
}

void UserPopup::Show(const TUserKey& user, const UserPopupOffers& offers) {
  user_ = user;
  offers_ = offers;
  open_ = true;
  hide_.Stop();
  social_.Dialogs().ShowDialog(DialogId::kUserPopup, false);
  social_.Dialogs().DialogChanged(DialogId::kUserPopup);
  hide_.Start(kHideMs);
}

void UserPopup::Close() {
  open_ = false;
  hide_.Stop();
  social_.Dialogs().CloseDialog(DialogId::kUserPopup);
}

UserPopup::UserPopup(ClientSocial& social)
    : social_(social), hide_(social.Context().MakeTimer("user popup", [this] { OnHideTimer(); })) {}

void UserPopup::OnHideTimer() { Close(); }

void UserPopup::Click(UserPopupButton button) {
  if (!open_ || button >= offers_.size() || !offers_[button]) return;
  const ScreenContext& ctx = social_.Context();
  ctx.PlayUISound(UiSound::kButton);
  // The popup goes first: what a button opens comes up over it.
  const TUserKey user = user_;
  Close();
  const TMyInfo& my = ctx.My();
  switch (button) {
    case kPopupMemo:
      social_.Memos().OpenSendMemo(user);
      break;
    case kPopupAddFriend:
      social_.Friends().AddFriendDialog(user, false, {});
      break;
    case kPopupDeleteFriend:
      social_.Friends().DeleteFriend(user.UserID);
      break;
    case kPopupInvite:
      if (social_.Room().open) {
        const std::string text = ReplaceAll(
            ReplaceAll(ctx.String(text::kInvitation), "{USERID}", my.UserKey.UserID), "{NO}",
            std::to_string(int64_t{my.RoomNo} + 1));
        social_.Memos().SendMemo(user, text);
      }
      break;
    case kPopupKick:
      if (social_.Room().open && my.IsHost != 0 && user.UserID != my.UserKey.UserID &&
          social_.Room().remove_user) {
        social_.Room().remove_user(user);
      }
      break;
    case kPopupUserInfo:
      social_.RequestUserInfo(user);
      break;
    case kPopupGiveBall:
      break;
  }
}

UserInfoView DescribeUserInfo(const ClientConfig& config, const TUserInfoRec& answer) {
  UserInfoView view;
  view.balls = std::to_string(answer.Balls);
  view.games = std::to_string(answer.GamesPlayed);
  view.hard_rank = NotAvailableOr(answer.HardRank);
  view.easy_rank = NotAvailableOr(answer.EasyRank);
  view.hard_average = AverageText(answer.HardAverage);
  view.easy_average = AverageText(answer.EasyAverage);
  if (answer.Key.Level < UserInfoView::kLevelIcons) view.level_icon = answer.Key.Level;
  view.user_id = std::string(TrimBlanks(answer.Key.UserID));
  const std::string sex = answer.Sex == 'M'   ? config.String(text::kMale)
                          : answer.Sex == 'F' ? config.String(text::kFemale)
                                              : std::string("N/A");
  const std::string age = answer.Age == 0 ? std::string("N/A") : std::to_string(answer.Age);
  std::string whereabouts;
  if (answer.Location == LOC_NONE) {
    whereabouts = config.String(text::kChoosingServer);
  } else if (answer.Location == LOC_LOBBY) {
    whereabouts = config.String(text::kLobbyWhereabouts);
  } else if (answer.Location >= LOC_ROOM && answer.Location <= LOC_OBSERVING) {
    whereabouts =
        ReplaceAll(ReplaceAll(config.String(text::kRoomWhereabouts), "{RoomNo}",
                              std::to_string(int64_t{answer.RoomNo} + 1)),
                   "{Status}", config.String(text::kWaiting + (answer.Location - LOC_ROOM)));
  }
  view.info = JoinText({"(", sex, ", ", age, ") ", whereabouts});
  return view;
}

void UserInfoWindow::ShowUserInfo(const TUserInfoRec& answer) {
  view_ = DescribeUserInfo(social_.Context().Config(), answer);
  open_ = true;
  social_.Dialogs().ShowDialog(DialogId::kUserInfo, false);
  social_.Dialogs().DialogChanged(DialogId::kUserInfo);
}

void UserInfoWindow::CancelClick() {
  social_.Context().PlayUISound(UiSound::kButton);
  open_ = false;
  social_.Dialogs().CloseDialog(DialogId::kUserInfo);
}

}  // namespace wz::client
