#include "client/ui/message_box_view.h"

#include <QKeyEvent>
#include <QPainter>

#include "client/ui/client_look.h"
#include "client/ui/pictures.h"

namespace wz::client {
namespace {

// The panel behind the text.
const QRect kShape(26, 89, 251, 92);

}  // namespace

TfmMessage::TfmMessage(QWidget* parent, const Pictures& pictures, const QFont& font)
    : QWidget(parent), back_(TransparentByBottomLeft(pictures.Lang("FInfo.bmp"))) {
  setFont(font);
  setFixedSize(back_.isNull() ? QSize(304, 240) : back_.size());
  message_ = new QLabel(this);
  message_->setGeometry(36, 100, 229, 73);
  message_->setAlignment(Qt::AlignCenter);
  message_->setWordWrap(true);
  message_->setStyleSheet("color: #F4F4F4; background: transparent");
  close_ = new TImageButton(this);
  close_->move(119, 202);  // centred: the dialog buttons are all 66 wide
  close_->SetPictures(pictures.Lang("BPCloseUp.bmp"), pictures.Lang("BPCloseOv.bmp"),
                      pictures.Lang("BPCloseDn.bmp"));
  connect(close_, &TImageButton::clicked, this, &TfmMessage::closed);
  setFocusPolicy(Qt::StrongFocus);
}

void TfmMessage::ShowText(const QString& text) {
  message_->setText(text.trimmed());
  if (parentWidget() != nullptr) {
    move((parentWidget()->width() - width()) / 2, (parentWidget()->height() - height()) / 2);
  }
  show();
  raise();
  setFocus();
}

void TfmMessage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!back_.isNull()) painter.drawPixmap(0, 0, back_);
  PaintPanel(painter, kShape);
}

void TfmMessage::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
      event->key() == Qt::Key_Escape) {
    emit closed();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace wz::client
