#pragma once

#include <QPointer>
#include <map>

#include "client/core/social/social_ui.h"
#include "client/ui/friend_views.h"
#include "client/ui/memo_views.h"
#include "client/ui/option_views.h"
#include "client/ui/user_views.h"

namespace wz::client {

class ClientSocial;
class Pictures;

// The small windows of the client as Qt widgets: each is made when its model first shows it,
// redrawn when the model changes and freed when it closes.
class SocialWindows final : public DialogUi {
 public:
  // The windows stand inside `main_frame`, over its screens (without one, each is a window of its
  // own, as in tests of a window alone).
  SocialWindows(const Pictures& pictures, ClientSocial& social, QWidget* main_frame = nullptr);
  ~SocialWindows() override;

  void ShowDialog(DialogId dialog, bool take_focus) override;
  void CloseDialog(DialogId dialog) override;
  void DialogChanged(DialogId dialog) override;
  void ShowComposer(MemoComposer& composer) override;
  void ComposerChanged(MemoComposer& composer) override;
  void CloseComposer(MemoComposer& composer) override;
  bool CursorInside(DialogId dialog) const override;

  // The window shown for a dialog; null while it is closed.
  TfmDialog* Window(DialogId dialog) const;
  TfmSendMsg* Composer(const MemoComposer& composer) const;

 private:
  TfmDialog* Make(DialogId dialog);
  // The window made a part of the main frame, when there is one.
  TfmDialog* Adopted(TfmDialog* window) const;
  // Shows the window in front of the screens and the other windows, behind an open message box.
  void Raise(QWidget& window, bool take_focus) const;
  void Refresh(DialogId dialog, TfmDialog& window);

  const Pictures& pictures_;
  ClientSocial& social_;
  QPointer<QWidget> main_frame_;
  std::map<DialogId, QPointer<TfmDialog>> windows_;
  std::map<const MemoComposer*, QPointer<TfmSendMsg>> composers_;
};

}  // namespace wz::client
