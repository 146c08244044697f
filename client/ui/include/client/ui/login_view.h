#pragma once

#include <QLabel>
#include <QLineEdit>

#include "client/ui/image_button.h"
#include "client/ui/screen_view.h"
#include "client/ui/web_pane.h"

namespace wz::client {

class ClientCore;
class Pictures;

// The login screen: the notice page, the ID and password boxes, OK and Cancel, and the line that
// tells how the login goes.
class TfrLogin : public ScreenView {
 public:
  // Where the panel and the title pictures stand.
  static constexpr QPoint kSubBackPlace{165, 108};
  static constexpr QPoint kTitlePlace{180, 118};

  TfrLogin(QWidget* parent, ClientCore& client, const Pictures& pictures);
  void Refresh() override;

  QLineEdit* UserIdBox() { return user_id_; }
  QLineEdit* PasswordBox() { return password_; }
  TImageButton* OkButton() { return ok_; }
  WebPane* NoticePane() { return notice_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void PushTexts();

  ClientCore& client_;
  QPixmap back_;
  QPixmap sub_back_;
  QPixmap title_;
  QLineEdit* user_id_;
  QLineEdit* password_;
  TImageButton* ok_;
  TImageButton* cancel_;
  QLabel* message_;
  WebPane* notice_;
};

}  // namespace wz::client
