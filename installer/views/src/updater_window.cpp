#include "installer/views/updater_window.h"

#include <QGuiApplication>
#include <QScreen>

#include "installer/views/install_frame_widget.h"
#include "platform/text/code_page.h"
#include "platform/text/face_substitution.h"

namespace wz {

namespace {

QFont Face(std::string_view face, int pixels) {
  QFont font(QString::fromStdString(SubstituteFace(face)));
  font.setPixelSize(pixels);
  return font;
}

}  // namespace

QString FromCodePage(const std::string& language, const std::string& bytes) {
  const auto utf8 = ToUtf8(CodePageOfLanguage(language), bytes);
  return utf8 ? QString::fromStdString(*utf8) : QString::fromLatin1(bytes.data(), bytes.size());
}

UpdaterWindow::UpdaterWindow() {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(324, 69);
  setFont(Face("굴림", 12));
  message_ = new QLabel(this);
  message_->setGeometry(0, 16, 321, 12);
  message_->setFont(Face("MS Sans Serif", 12));
  progress_ = new QLabel(this);
  progress_->setGeometry(-1, 32, 321, 12);
  for (QLabel* label : {message_, progress_}) label->setAlignment(Qt::AlignCenter);
  bar_ = new QProgressBar(this);
  bar_->setGeometry(8, 48, 305, 13);
  bar_->setTextVisible(false);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  ShowLook(UpdaterLook{});
}

void UpdaterWindow::ShowLook(const UpdaterLook& look) {
  if (look.language != language_) {
    language_ = look.language;
    if (language_ == "JPN" || language_ == "ENG") {
      const QFont font = Face(language_ == "JPN" ? "MS UI Gothic" : "MS Sans Serif", 12);
      setFont(font);
      message_->setFont(font);
    }
  }
  setWindowTitle(FromCodePage(language_, look.caption));
  message_->setText(FromCodePage(language_, look.message));
  SetFittedText(progress_, QString::fromStdString(look.progress));
  SetBarValues(bar_, look.bar_position, look.bar_maximum);
}

}  // namespace wz
