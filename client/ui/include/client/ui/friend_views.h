#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <array>

#include "client/core/social/friend_center.h"
#include "client/ui/social_dialog.h"
#include "client/ui/user_list_view.h"

namespace wz::client {

class ClientSocial;

// The friend window: one group at a time, ten friends a page with their whereabouts.
class TfmFriend : public TfmDialog {
 public:
  TfmFriend(const Pictures& pictures, ClientSocial& social, TfrUser::Click on_user_click);
  void Refresh();
  QComboBox* GroupBox() { return kind_; }

 private:
  ClientSocial& social_;
  QComboBox* kind_;
  QLabel* count_;
  QLabel* desc_;
  QLabel* message_;
  std::array<QWidget*, kFriendsPerPage> rows_{};
  std::array<TfrUser*, kFriendsPerPage> users_{};
  std::array<QLabel*, kFriendsPerPage> statuses_{};
};

// The dialog that adds a friend or moves one to another group.
class TfmAddFriend : public TfmDialog {
 public:
  TfmAddFriend(const Pictures& pictures, ClientSocial& social);
  void Refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ClientSocial& social_;
  QLineEdit* user_id_;
  QComboBox* kind_;
  QLabel* message_;
  QPixmap add_back_;
  QPixmap change_back_;
};

}  // namespace wz::client
