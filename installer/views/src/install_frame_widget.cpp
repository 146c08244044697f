#include "installer/views/install_frame_widget.h"

#include <QPainter>

#include "installer/views/installer_style.h"

namespace wz::installer {

namespace {

QRect ToQt(const ControlRect& r) { return QRect(r.left, r.top, r.width, r.height); }

}  // namespace

InstallFrameWidget::InstallFrameWidget(QWidget* parent, std::function<void()> cancel_clicked)
    : QWidget(parent) {
  setObjectName("fmAutodown");
  // The frame's texts are English whatever the install's language.
  setFont(installer_style::Face("ENG", 13));
  setStyleSheet(installer_style::StyleSheet());
  message_ = new QLabel(this);
  message_->setFont(installer_style::Face("ENG", 14, true));
  progress_ = new QLabel(this);
  for (QLabel* label : {message_, progress_}) label->setAlignment(Qt::AlignCenter);
  bar_ = new QProgressBar(this);
  bar_->setTextVisible(false);
  cancel_ = new QPushButton(this);
  cancel_->setFocusPolicy(Qt::NoFocus);
  connect(cancel_, &QPushButton::clicked, this, [cancel_clicked] { cancel_clicked(); });
  ShowLook(InstallFrameLook{});
}

void InstallFrameWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  installer_style::PaintGround(painter, rect());
  // The panel holds the two lines and the bar; the button sits on the ground below it.
  installer_style::PaintPanel(painter, QRectF(4, 2, width() - 8, 67));
}

void InstallFrameWidget::ShowLook(const InstallFrameLook& look) {
  setGeometry(0, 0, look.width, look.height);
  const InstallFrameLayout layout = LayoutInstallFrame(look.width);
  message_->setGeometry(ToQt(layout.message));
  progress_->setGeometry(ToQt(layout.progress));
  bar_->setGeometry(ToQt(layout.bar));
  cancel_->setGeometry(ToQt(layout.cancel));
  cancel_->setText(InstallFrameButtonCaption(look.phase));
  message_->setText(QString::fromStdString(look.message));
  const bool failed = look.phase == InstallPhase::kFailed;
  installer_style::SetTextColour(message_, failed ? installer_style::kAlert
                                                  : installer_style::kWhite);
  installer_style::SetTextColour(progress_, installer_style::kYellow);
  SetFittedText(progress_, QString::fromStdString(look.progress),
                QString::fromStdString(look.detail));
  SetBarValues(bar_, look.bar_position, look.bar_maximum);
  setVisible(look.visible);
  update();
}

}  // namespace wz::installer
