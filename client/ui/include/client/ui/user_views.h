#pragma once

#include <QPainter>
#include <QPlainTextEdit>
#include <array>

#include "client/ui/social_dialog.h"

namespace wz::client {

class ClientSocial;

// The user popup: up to six buttons on one user, beside the cursor.
class TfmUserButton : public TfmDialog {
 public:
  TfmUserButton(const Pictures& pictures, ClientSocial& social);
  // Places the buttons for the offers and the popup by the cursor at `cursor` (on the desktop).
  void Refresh(QPoint cursor);
  TImageButton* ButtonAt(size_t index) { return buttons_[index]; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void PaintPictures(QPainter& painter) const;

  ClientSocial& social_;
  QPixmap top_;
  QPixmap bottom_;
  QLabel* user_id_;
  std::array<TImageButton*, 7> buttons_{};
  int bottom_top_ = 0;
};

// The user-information window.
class TfmUserInfo : public TfmDialog {
 public:
  TfmUserInfo(const Pictures& pictures, ClientSocial& social);
  void Refresh();

 private:
  ClientSocial& social_;
  QLabel* level_;
  QLabel* user_id_;
  QPlainTextEdit* info_;
  QLabel* balls_;
  QLabel* games_;
  QLabel* hard_rank_;
  QLabel* hard_average_;
  QLabel* easy_rank_;
  QLabel* easy_average_;
};

}  // namespace wz::client
