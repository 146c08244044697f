#include "client/ui/social_windows.h"

#include <QCursor>

#include "client/core/social/client_social.h"
#include "client/ui/message_box_view.h"

namespace wz::client {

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
  if (!window) window = Adopted(Make(dialog));
  Refresh(dialog, *window);
  if (dialog == DialogId::kObserver && main_frame_) {
    window->move(kObserverListCorner - QPoint(0, window->height()));
  }
  Raise(*window, take_focus);
}

TfmDialog* SocialWindows::Adopted(TfmDialog* window) const {
  if (main_frame_) window->Adopt(main_frame_);
  return window;
}

void SocialWindows::Raise(QWidget& window, bool take_focus) const {
  window.show();
  window.raise();
  if (take_focus) {
    window.activateWindow();
    // A part of the frame gets no focus by being shown: the field the window asked for (while it
    // was hidden) takes it now.
    if (QWidget* field = window.focusWidget()) {
      field->setFocus();
    } else {
      window.setFocus();
    }
  }
  // A message box waiting for its answer stays in front.
  if (main_frame_) {
    for (TfmMessage* box : main_frame_->findChildren<TfmMessage*>(Qt::FindDirectChildrenOnly)) {
      if (box->isVisible()) box->raise();
    }
  }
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
  if (!window) window = static_cast<TfmSendMsg*>(Adopted(new TfmSendMsg(pictures_, social_, composer)));
  window->Refresh();
  Raise(*window, true);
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
  const QPoint cursor = window->mapFromGlobal(QCursor::pos());
  return StrictlyInside(cursor.x(), cursor.y(), 0, 0, window->width(), window->height());
}

}  // namespace wz::client
