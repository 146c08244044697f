#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "installer/install_frame.h"

namespace wz::installer {

// The install frame as the user sees it: the step message, the amount line (or a failure's
// reason), the bar and the button, placed for the frame's width over the installer's navy panel.
class InstallFrameWidget final : public QWidget {
 public:
  InstallFrameWidget(QWidget* parent, std::function<void()> cancel_clicked);

  void ShowLook(const InstallFrameLook& look);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* message_;
  QLabel* progress_;
  QProgressBar* bar_;
  QPushButton* cancel_;
};

}  // namespace wz::installer
