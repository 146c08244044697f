#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <vector>

#include "client/ui/image_button.h"
#include "client/ui/screen_view.h"

namespace wz::client {

class ClientCore;
class Pictures;

// A dialog of the main frame drawn over its background picture.
class PictureDialog : public ScreenView {
 public:
  PictureDialog(QWidget* parent, const QPixmap& back);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap back_;
};

// The create-room dialog: name and number of player places.
class TfrRoomInfoSel : public PictureDialog {
 public:
  TfrRoomInfoSel(QWidget* parent, ClientCore& client, const Pictures& pictures);
  void Refresh() override;
  QLineEdit* NameBox() { return name_; }

 private:
  ClientCore& client_;
  QLineEdit* name_;
  QLabel* count_;
  TImageButton* down_;
  TImageButton* up_;
};

// The password dialog.
class TfmRoomPass : public PictureDialog {
 public:
  TfmRoomPass(QWidget* parent, ClientCore& client, const Pictures& pictures);
  void Refresh() override;

 private:
  ClientCore& client_;
  QLineEdit* password_;
  QLabel* room_;
};

// The beginner dialog over the lobby.
class TfrGameSel : public PictureDialog {
 public:
  TfrGameSel(QWidget* parent, ClientCore& client, const Pictures& pictures);
  void Refresh() override {}

 private:
  ClientCore& client_;
};

// The club picker: four large club buttons a page.
class TfrClubSel : public ScreenView {
 public:
  TfrClubSel(QWidget* parent, ClientCore& client, const Pictures& pictures);
  void Refresh() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ClientCore& client_;
  QPixmap back_;
  QPixmap title_;
  TImageButton* left_;
  TImageButton* right_;
  TImageButton* before_;
  std::vector<TImageButton*> clubs_;
};

}  // namespace wz::client
