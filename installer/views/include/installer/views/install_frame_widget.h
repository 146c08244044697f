#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "installer/install_frame.h"

namespace wz {

// The install frame as the user sees it: the step message, the amount line, the bar and Cancel,
// placed for the frame's width.
class InstallFrameWidget final : public QWidget {
 public:
  InstallFrameWidget(QWidget* parent, std::function<void()> cancel_clicked);

  void ShowLook(const InstallFrameLook& look);

 private:
  QLabel* message_;
  QLabel* progress_;
  QProgressBar* bar_;
  QPushButton* cancel_;
};

// A QProgressBar holds int values; larger byte counts are scaled down together.
void SetBarValues(QProgressBar* bar, int64_t position, int64_t maximum);

// Shows a line that may be longer than its label (the reason of a failure names files and
// addresses): shortened in the middle to fit, the whole line in the label's tool tip.
void SetFittedText(QLabel* label, const QString& text);

}  // namespace wz
