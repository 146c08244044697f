#pragma once

#include <QEvent>
#include <QObject>
#include <string>
#include <utility>

#include "platform/base/stage_marks.h"

namespace wz::client {

// Marks a stage when the widget it watches is first painted: the moment a screen reaches the
// player, for measuring the start (WZ_STAGES).
class FirstPaintMark final : public QObject {
 public:
  FirstPaintMark(const StageMarks& stages, std::string stage)
      : stages_(stages), stage_(std::move(stage)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      stages_.Mark(stage_);
      watched->removeEventFilter(this);
    }
    return false;
  }

 private:
  const StageMarks& stages_;
  std::string stage_;
};

}  // namespace wz::client
