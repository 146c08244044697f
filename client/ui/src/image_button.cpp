#include "client/ui/image_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "client/ui/pictures.h"

namespace wz::client {

TImageButton::TImageButton(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  setCursor(Qt::PointingHandCursor);
}

void TImageButton::Changed() {
  if (!up_.isNull()) setFixedSize(up_.size());
  update();
}

void TImageButton::SetPictureUp(const QPixmap& picture) {
  up_ = TransparentByBottomLeft(picture);
  Changed();
}
void TImageButton::SetPictureOver(const QPixmap& picture) { over_ = TransparentByBottomLeft(picture); }
void TImageButton::SetPictureDown(const QPixmap& picture) { down_ = TransparentByBottomLeft(picture); }
void TImageButton::SetPictureDisable(const QPixmap& picture) {
  disabled_ = TransparentByBottomLeft(picture);
  update();
}

void TImageButton::SetPictures(const QPixmap& up, const QPixmap& over, const QPixmap& down) {
  SetPictureOver(over);
  SetPictureDown(down);
  SetPictureUp(up);
}

void TImageButton::SetButtonEnabled(bool enabled) {
  state_.SetEnabled(enabled);
  setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
  update();
}

const QPixmap& TImageButton::ShownPicture() const {
  switch (state_.Shown()) {
    case ImageButtonState::Picture::kOver: return over_.isNull() ? up_ : over_;
    case ImageButtonState::Picture::kDown: return down_.isNull() ? up_ : down_;
    case ImageButtonState::Picture::kDisabled: return disabled_.isNull() ? up_ : disabled_;
    case ImageButtonState::Picture::kUp: break;
  }
  return up_;
}

void TImageButton::SetChosen(bool chosen) {
  if (chosen_ == chosen) return;
  chosen_ = chosen;
  update();
}

void TImageButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const ImageButtonState::Picture shown = state_.Shown();
  if (chosen_ && (shown == ImageButtonState::Picture::kUp || shown == ImageButtonState::Picture::kDisabled)) {
    painter.drawPixmap(0, 0, down_.isNull() ? up_ : down_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xFF, 0xE0, 0x6A), 2));
    painter.setBrush(Qt::NoBrush);
    const qreal radius = std::min(width(), height()) * 0.3;
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius, radius);
    return;
  }
  if (shown == ImageButtonState::Picture::kDisabled && disabled_.isNull()) painter.setOpacity(0.35);
  painter.drawPixmap(0, 0, ShownPicture());
}

void TImageButton::enterEvent(QEnterEvent*) {
  state_.MouseEnter();
  update();
}

void TImageButton::leaveEvent(QEvent*) {
  state_.MouseLeave();
  update();
}

void TImageButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  state_.MouseDown();
  update();
}

void TImageButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool was_pressed = state_.Mouse() == ImageButtonState::kPressed;
  state_.MouseUp();
  update();
  if (was_pressed && state_.Enabled() && rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace wz::client
