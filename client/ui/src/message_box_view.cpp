#include "client/ui/message_box_view.h"

#include <QKeyEvent>
#include <QPainter>

#include "client/ui/pictures.h"

namespace wz {
namespace {

// The frame behind the text: colour 14671839 of the client's colour values (red in the low byte).
const QColor kShapeColour(0xDF, 0xDE, 0xDF);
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
  close_ = new TImageButton(this);
  close_->move(128, 202);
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
  painter.setPen(Qt::gray);
  painter.setBrush(kShapeColour);
  painter.drawRect(kShape.adjusted(0, 0, -1, -1));
}

void TfmMessage::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
      event->key() == Qt::Key_Escape) {
    emit closed();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace wz
