#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>

#include "client/core/widgets/user_list_model.h"
#include "client/ui/image_button.h"

namespace wz::client {

class Pictures;

// One user shown small: the level icon and the ID over the parent's background. A click offers the
// user popup's buttons of the label's popup mode.
class TfrUser : public QWidget {
 public:
  using Click = std::function<void(const TUserKey& key, const UserPopupOffers& offers)>;

  TfrUser(QWidget* parent, const Pictures& pictures, Click on_click);

  void SetUser(const TUserKey& key, uint8_t popup_mode);
  const TUserKey& ShownKey() const { return shown_key_; }
  QString ShownId() const { return id_->text(); }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  const Pictures& pictures_;
  Click on_click_;
  QLabel* level_;
  QLabel* id_;
  TUserKey shown_key_;
  uint8_t popup_mode_ = 0;
};

// The paged list of the server's users: four views, paging and ten rows.
class TfrUserList : public QWidget {
 public:
  TfrUserList(QWidget* parent, const Pictures& pictures, UserListModel& model,
              TfrUser::Click on_user_click, std::function<bool()> in_room);

  // Redraws from the model (after an answer or a click).
  void ShowUserPage();
  TImageButton* ViewButton(uint8_t kind) { return views_[kind - 1]; }
  TImageButton* PrevButton() { return prev_; }
  TImageButton* NextButton() { return next_; }
  TfrUser* Row(size_t i) { return rows_[i]; }
  QString PageText() const { return page_->text(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UserListModel& model_;
  std::function<bool()> in_room_;
  QPixmap back_;
  std::array<TImageButton*, 4> views_{};
  TImageButton* prev_;
  TImageButton* next_;
  QLabel* page_;
  std::array<TfrUser*, kUsersPerPage> rows_{};
};

}  // namespace wz::client
