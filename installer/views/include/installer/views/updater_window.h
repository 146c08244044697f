#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include "installer/updater.h"

namespace wz {

// The updater's small window: a message, the amount line and a bar, centred on the screen.
class UpdaterWindow final : public QWidget {
 public:
  UpdaterWindow();

  void ShowLook(const UpdaterLook& look);

 private:
  QLabel* message_;
  QLabel* progress_;
  QProgressBar* bar_;
  std::string language_;
};

// A text of the language's code page as Qt shows it; bytes that do not convert are shown as
// Latin-1 rather than dropped.
QString FromCodePage(const std::string& language, const std::string& bytes);

}  // namespace wz
