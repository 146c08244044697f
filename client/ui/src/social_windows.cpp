#include "client/ui/social_windows.h"

#include <QCursor>
#include <QScreen>
#include <algorithm>

#include "client/core/social/client_social.h"

namespace wz {

namespace {

// The observer list's left edge and lower edge in the main frame: above the room's Watchers button.
constexpr QPoint kObserverListCorner{27, 474};

}  // namespace

SocialWindows::SocialWindows(const Pictures& pictures, ClientSocial& social, QWidget* main_frame)
    : pictures_(pictures), social_(social), main_frame_(main_frame) {}

SocialWindows::~SocialWindows() {
  for (auto& [id, window] : windows_) delete window.data();
  for (auto& [composer, window] : composers_) delete window.data();
}

TfmDialog* SocialWindows::Window(DialogId dialog) const {
  const auto found = windows_.find(dialog);
  return found == windows_.end() ? nullptr : found->second.data();
}

TfmSendMsg* SocialWindows::Composer(const MemoComposer& composer) const {
  const auto found = composers_.find(&composer);
  return found == composers_.end() ? nullptr : found->second.data();
}

TfmDialog* SocialWindows::Make(DialogId dialog) {
  const TfrUser::Click popup = [this](const TUserKey& key, const UserPopupOffers& offers) {
    social_.Popup().Show(key, offers);
  };
  switch (dialog) {
    case DialogId::kMemoViewer: return new TfmRecvMsg(pictures_, social_);
    case DialogId::kFriends: return new TfmFriend(pictures_, social_, popup);
    case DialogId::kAddFriend: return new TfmAddFriend(pictures_, social_);
    case DialogId::kUserPopup: return new TfmUserButton(pictures_, social_);
    case DialogId::kUserInfo: return new TfmUserInfo(pictures_, social_);
    case DialogId::kSettings: return new TfmSetting(pictures_, social_);
    case DialogId::kChatHotKey: return new TfmChatHotKey(pictures_, social_);
    case DialogId::kObserver: return new TfmObserver(pictures_, social_, popup);
  }
  return nullptr;
}

void SocialWindows::ShowDialog(DialogId dialog, bool take_focus) {
  QPointer<TfmDialog>& window = windows_[dialog];
  const bool made = !window;
  if (!window) window = Make(dialog);
  Refresh(dialog, *window);
  if (made && dialog == DialogId::kFriends && main_frame_) PlaceBesideMainFrame(*window);
  if (dialog == DialogId::kObserver && main_frame_) {
    window->move(main_frame_->mapToGlobal(kObserverListCorner) - QPoint(0, window->height()));
  }
  window->show();
  window->raise();
  if (take_focus) window->activateWindow();
}

// The friend list stands beside the client's window, at its top, where the screen has room for
// it; otherwise over the window's right edge, under its title band, so it hides none of the
// window's small buttons.
void SocialWindows::PlaceBesideMainFrame(QWidget& window) const {
  const QRect frame = main_frame_->frameGeometry();
  const QScreen* screen = main_frame_->screen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : frame;
  constexpr int kTitleBand = 36;
  QPoint at(frame.right() + 1, frame.top());
  if (at.x() + window.width() > area.right() + 1) at = QPoint(frame.right() + 1 - window.width(), frame.top() + kTitleBand);
  at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - window.width())));
  at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - window.height())));
  window.move(at);
}

void SocialWindows::CloseDialog(DialogId dialog) {
  const auto found = windows_.find(dialog);
  if (found == windows_.end()) return;
  // The window may be the one whose click led here: it goes once that click is done.
  if (found->second) {
    found->second->hide();
    found->second->deleteLater();
  }
  windows_.erase(found);
}

void SocialWindows::DialogChanged(DialogId dialog) {
  if (TfmDialog* window = Window(dialog)) Refresh(dialog, *window);
}

void SocialWindows::Refresh(DialogId dialog, TfmDialog& window) {
  switch (dialog) {
    case DialogId::kMemoViewer: static_cast<TfmRecvMsg&>(window).Refresh(); return;
    case DialogId::kFriends: static_cast<TfmFriend&>(window).Refresh(); return;
    case DialogId::kAddFriend: static_cast<TfmAddFriend&>(window).Refresh(); return;
    case DialogId::kUserPopup: static_cast<TfmUserButton&>(window).Refresh(QCursor::pos()); return;
    case DialogId::kUserInfo: static_cast<TfmUserInfo&>(window).Refresh(); return;
    case DialogId::kSettings: static_cast<TfmSetting&>(window).Refresh(); return;
    case DialogId::kChatHotKey: static_cast<TfmChatHotKey&>(window).Refresh(); return;
    case DialogId::kObserver: static_cast<TfmObserver&>(window).Refresh(); return;
  }
}

void SocialWindows::ShowComposer(MemoComposer& composer) {
  QPointer<TfmSendMsg>& window = composers_[&composer];
  if (!window) window = new TfmSendMsg(pictures_, social_, composer);
  window->Refresh();
  window->show();
  window->raise();
  window->activateWindow();
}

void SocialWindows::ComposerChanged(MemoComposer& composer) {
  if (TfmSendMsg* window = Composer(composer)) window->Refresh();
}

void SocialWindows::CloseComposer(MemoComposer& composer) {
  const auto found = composers_.find(&composer);
  if (found == composers_.end()) return;
  if (found->second) {
    found->second->hide();
    found->second->deleteLater();
  }
  composers_.erase(found);
}

bool SocialWindows::CursorInside(DialogId dialog) const {
  const TfmDialog* window = Window(dialog);
  if (window == nullptr) return false;
  const QPoint cursor = QCursor::pos();
  return StrictlyInside(cursor.x(), cursor.y(), window->x(), window->y(), window->width(),
                        window->height());
}

}  // namespace wz
