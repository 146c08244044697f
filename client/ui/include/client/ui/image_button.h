#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include "client/core/widgets/image_button_state.h"

namespace wz::client {

// The button of every screen: a picture that follows the mouse (normal, over, pressed) with a
// fourth picture while disabled (a button without one shows its normal picture faded, so that it
// never looks usable). It takes the size of its normal picture; the pictures' colour at their
// bottom-left pixel is transparent. A click is a press and a release over the button.
class TImageButton : public QWidget {
  Q_OBJECT

 public:
  explicit TImageButton(QWidget* parent);

  void SetPictureUp(const QPixmap& picture);
  void SetPictureOver(const QPixmap& picture);
  void SetPictureDown(const QPixmap& picture);
  void SetPictureDisable(const QPixmap& picture);
  // All three mouse pictures at once, then the normal one shows.
  void SetPictures(const QPixmap& up, const QPixmap& over, const QPixmap& down);
  void SetButtonEnabled(bool enabled);
  bool ButtonEnabled() const { return state_.Enabled(); }
  // The choice a row of buttons has made (the room's level): shown pressed in, ringed in gold,
  // whether or not the button can be used.
  void SetChosen(bool chosen);
  bool Chosen() const { return chosen_; }
  ImageButtonState::Picture Shown() const { return state_.Shown(); }

  // The pictures as set, for drawing captions into them.
  QPixmap& PictureUp() { return up_; }
  QPixmap& PictureOver() { return over_; }
  QPixmap& PictureDown() { return down_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  const QPixmap& ShownPicture() const;
  void Changed();

  ImageButtonState state_;
  QPixmap up_;
  QPixmap over_;
  QPixmap down_;
  QPixmap disabled_;
  bool chosen_ = false;
};

}  // namespace wz::client
