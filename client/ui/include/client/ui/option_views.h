#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <array>
#include <vector>

#include "client/core/settings/client_settings.h"
#include "client/ui/social_dialog.h"
#include "client/ui/user_list_view.h"

namespace wz::client {

class ClientSocial;

// The options dialog: three switches saved to Option.ini.
class TfmSetting : public TfmDialog {
 public:
  TfmSetting(const Pictures& pictures, ClientSocial& social);
  void Refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ClientSocial& social_;
  QCheckBox* acc_3d_;
  QCheckBox* refuse_memos_;
  QCheckBox* beginner_;
};

// The chat-macro dialog: the eight lines of F1 to F8.
class TfmChatHotKey : public TfmDialog {
 public:
  TfmChatHotKey(const Pictures& pictures, ClientSocial& social);
  void Refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ClientSocial& social_;
  std::array<QLineEdit*, kChatMacroCount> notes_{};
};

// The room's observer list.
class TfmObserver : public TfmDialog {
 public:
  TfmObserver(const Pictures& pictures, ClientSocial& social, TfrUser::Click on_user_click);
  void Refresh();

 private:
  ClientSocial& social_;
  TfrUser::Click on_user_click_;
  std::vector<TfrUser*> rows_;
};

}  // namespace wz::client
