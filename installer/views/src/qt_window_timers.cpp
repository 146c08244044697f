#include "installer/views/qt_window_timers.h"

namespace wz::installer {

void QtWindowTimers::Start(int id, uint32_t interval_ms) {
  auto& timer = timers_[id];
  if (!timer) {
    timer = std::make_unique<QTimer>();
    QObject::connect(timer.get(), &QTimer::timeout, [this, id] { on_timer_(id); });
  }
  timer->start(static_cast<int>(interval_ms));
}

void QtWindowTimers::Stop(int id) {
  const auto found = timers_.find(id);
  if (found != timers_.end()) found->second->stop();
}

}  // namespace wz::installer
