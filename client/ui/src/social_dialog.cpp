#include "client/ui/social_dialog.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "client/ui/client_look.h"
#include "client/ui/pictures.h"
#include "client/ui/ui_text.h"

namespace wz::client {

TfmDialog::TfmDialog(const Pictures& pictures, const ClientConfig& config, QPixmap back)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      pictures_(pictures),
      config_(config),
      back_(TransparentByBottomLeft(back)) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setStyleSheet(ClientStyleSheet());
  setFont(FontOf(config.fonts.value_or(*FontsOfLanguage("KOR")).main));
  if (back_.isNull()) return;
  setFixedSize(back_.size());
  // The window ends where its picture does: its rounded corners show the desktop.
  if (!back_.mask().isNull()) setMask(back_.mask());
}

namespace {
constexpr int kFrameTitleBand = 36;
}  // namespace

void TfmDialog::Adopt(QWidget* frame) {
  setParent(frame);
  Place();
}

QRect TfmDialog::Area() const {
  if (const QWidget* frame = parentWidget()) return frame->rect();
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

void TfmDialog::Centre() {
  placement_ = Placement::kCentre;
  Place();
}

void TfmDialog::TopRight() {
  placement_ = Placement::kTopRight;
  Place();
}

void TfmDialog::Place() {
  const QRect area = Area();
  switch (placement_) {
    case Placement::kAsMade: return;
    case Placement::kCentre: move(area.center() - QPoint(width() / 2, height() / 2)); return;
    case Placement::kTopRight: {
      // Inside the client's window the title band and its small buttons stay clear.
      const int top = parentWidget() != nullptr ? area.top() + kFrameTitleBand : area.top();
      move(area.right() + 1 - width(), top);
      return;
    }
  }
}

TImageButton* TfmDialog::Button(const std::string& stem, QPoint at, bool public_folder) {
  auto* button = new TImageButton(this);
  const auto picture = [&](const char* state) {
    const std::string name = stem + state + ".bmp";
    return public_folder ? pictures_.Public(name) : pictures_.Lang(name);
  };
  button->SetPictures(picture("Up"), picture("Ov"), picture("Dn"));
  button->move(at);
  return button;
}

QLabel* TfmDialog::Label(QRect at, QColor colour) {
  auto* label = new QLabel(this);
  label->setGeometry(at);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}

QString TfmDialog::Text(std::string_view bytes) const { return ToQString(config_.Cp(), bytes); }
std::string TfmDialog::Bytes(const QString& text) const { return FromQString(config_.Cp(), text); }

void TfmDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (back_.isNull()) {
    painter.fillRect(rect(), QColor(0xCE, 0xD0, 0xCE));
  } else {
    painter.drawPixmap(0, 0, back_);
  }
}

void TfmDialog::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) drag_from_ = event->position().toPoint();
}

void TfmDialog::mouseMoveEvent(QMouseEvent* event) {
  if (!drag_from_ || !(event->buttons() & Qt::LeftButton)) return;
  const QPoint cursor = event->globalPosition().toPoint();
  QPoint to = (parentWidget() != nullptr ? parentWidget()->mapFromGlobal(cursor) : cursor) - *drag_from_;
  if (parentWidget() != nullptr) {
    // Dragged within the frame, so that it cannot be lost behind the frame's edge.
    const QRect area = Area();
    to.setX(std::clamp(to.x(), area.left(), std::max(area.left(), area.right() + 1 - width())));
    to.setY(std::clamp(to.y(), area.top(), std::max(area.top(), area.bottom() + 1 - height())));
  }
  move(to);
}

void TfmDialog::mouseReleaseEvent(QMouseEvent*) { drag_from_.reset(); }

}  // namespace wz::client
