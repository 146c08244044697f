#include "qt_timers.h"

namespace wz {

QtTimers::QtTimers(std::function<void(TimerId)> on_timer) {
  for (size_t i = 0; i < timers_.size(); ++i) {
    QObject::connect(&timers_[i], &QTimer::timeout, [on_timer, i] {
      on_timer(static_cast<TimerId>(i));
    });
  }
}

void QtTimers::Start(TimerId id, uint32_t interval_ms) {
  timers_[static_cast<size_t>(id)].start(static_cast<int>(interval_ms));
}

void QtTimers::Stop(TimerId id) { timers_[static_cast<size_t>(id)].stop(); }

bool QtTimers::IsRunning(TimerId id) const { return timers_[static_cast<size_t>(id)].isActive(); }

}  // namespace wz
