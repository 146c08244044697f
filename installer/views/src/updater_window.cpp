#include "installer/views/updater_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "installer/views/installer_style.h"

namespace wz::installer {

namespace {

constexpr int kFontPixels = 12;
// The lines' places: 12 pixels high at tops 16 and 32.
constexpr int kMessageCentre = 16 + 6;
constexpr int kProgressCentre = 32 + 6;

}  // namespace

UpdaterWindow::UpdaterWindow() {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(324, 69);
  setStyleSheet(installer_style::StyleSheet());
  message_ = new QLabel(this);
  message_->setGeometry(0, kMessageCentre - kLineHeight / 2, 321, kLineHeight);
  progress_ = new QLabel(this);
  progress_->setGeometry(-1, kProgressCentre - kLineHeight / 2, 321, kLineHeight);
  for (QLabel* label : {message_, progress_}) label->setAlignment(Qt::AlignCenter);
  bar_ = new QProgressBar(this);
  bar_->setGeometry(8, 48, 305, 13);
  bar_->setTextVisible(false);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  ShowLook(UpdaterLook{});
}

void UpdaterWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  installer_style::PaintGround(painter, rect());
  installer_style::PaintPanel(painter, QRectF(3, 3, width() - 6, height() - 6));
}

void UpdaterWindow::ShowLook(const UpdaterLook& look) {
  if (!language_ || *language_ != look.language) {
    language_ = look.language;
    const QFont font = installer_style::Face(look.language, kFontPixels);
    setFont(font);
    // Bold is drawn made up for the Japanese face, which smears kanji this small.
    message_->setFont(installer_style::Face(look.language, kFontPixels, look.language != "JPN"));
    progress_->setFont(font);
  }
  setWindowTitle(QString::fromStdString(look.caption));
  message_->setText(QString::fromStdString(look.message));
  const bool failed = look.phase == UpdaterPhase::kFailed || look.phase == UpdaterPhase::kNoClient;
  installer_style::SetTextColour(message_, failed ? installer_style::kAlert
                                                  : installer_style::kWhite);
  installer_style::SetTextColour(progress_, installer_style::kYellow);
  SetFittedText(progress_, QString::fromStdString(look.progress),
                QString::fromStdString(look.detail));
  SetBarValues(bar_, look.bar_position, look.bar_maximum);
  update();
}

}  // namespace wz::installer
