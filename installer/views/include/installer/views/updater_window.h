#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QWidget>
#include <optional>
#include <string>

#include "installer/updater.h"

namespace wz::installer {

// The updater's small window: a message, the amount line (or a failure's reason) and a bar on
// the installer's navy panel, centred on the screen.
class UpdaterWindow final : public QWidget {
 public:
  UpdaterWindow();

  void ShowLook(const UpdaterLook& look);

  // The two text lines are taller than their 12 pixel fonts, so that no ascender, descender or
  // Hangul stroke is cut; each stays centred on its line's place.
  static constexpr int kLineHeight = 16;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* message_;
  QLabel* progress_;
  QProgressBar* bar_;
  std::optional<std::string> language_;  // whose fonts are set; none before the first look
};

}  // namespace wz::installer
