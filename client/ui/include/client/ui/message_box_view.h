#pragma once

#include <QLabel>
#include <QWidget>

#include "client/ui/image_button.h"

namespace wz::client {

class Pictures;

// The client's message box: its background picture, a framed text of up to four lines and a close
// button (also Enter and Escape). It stands centred over the main frame.
class TfmMessage : public QWidget {
  Q_OBJECT

 public:
  TfmMessage(QWidget* parent, const Pictures& pictures, const QFont& font);
  void ShowText(const QString& text);

 signals:
  void closed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPixmap back_;
  QLabel* message_;
  TImageButton* close_;
};

}  // namespace wz::client
