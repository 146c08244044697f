#include "installer/views/install_frame_widget.h"

#include <QFontMetrics>
#include <algorithm>
#include <climits>

#include "platform/text/face_substitution.h"

namespace wz {

namespace {

QRect ToQt(const ControlRect& r) { return QRect(r.left, r.top, r.width, r.height); }

}  // namespace

void SetBarValues(QProgressBar* bar, int64_t position, int64_t maximum) {
  while (maximum > INT_MAX) {
    maximum /= 1024;
    position /= 1024;
  }
  bar->setRange(0, static_cast<int>(std::max<int64_t>(maximum, 1)));
  bar->setValue(static_cast<int>(std::clamp<int64_t>(position, 0, maximum)));
}

void SetFittedText(QLabel* label, const QString& text) {
  const QString fitted =
      label->fontMetrics().elidedText(text, Qt::ElideMiddle, std::max(label->width() - 4, 0));
  label->setText(fitted);
  label->setToolTip(fitted == text ? QString() : text);
}

InstallFrameWidget::InstallFrameWidget(QWidget* parent, std::function<void()> cancel_clicked)
    : QWidget(parent) {
  setObjectName("fmAutodown");
  setAutoFillBackground(true);  // the frame covers the panel it sits on
  QFont font(QString::fromStdString(SubstituteFace("MS Sans Serif")));
  font.setPixelSize(13);
  setFont(font);
  message_ = new QLabel(this);
  progress_ = new QLabel(this);
  for (QLabel* label : {message_, progress_}) label->setAlignment(Qt::AlignCenter);
  bar_ = new QProgressBar(this);
  bar_->setTextVisible(false);
  cancel_ = new QPushButton("Cancel", this);
  connect(cancel_, &QPushButton::clicked, this, [cancel_clicked] { cancel_clicked(); });
  ShowLook(InstallFrameLook{});
}

void InstallFrameWidget::ShowLook(const InstallFrameLook& look) {
  setGeometry(0, 0, look.width, look.height);
  const InstallFrameLayout layout = LayoutInstallFrame(look.width);
  message_->setGeometry(ToQt(layout.message));
  progress_->setGeometry(ToQt(layout.progress));
  bar_->setGeometry(ToQt(layout.bar));
  cancel_->setGeometry(ToQt(layout.cancel));
  message_->setText(QString::fromStdString(look.message));
  SetFittedText(progress_, QString::fromStdString(look.progress));
  SetBarValues(bar_, look.bar_position, look.bar_maximum);
  setVisible(look.visible);
}

}  // namespace wz
