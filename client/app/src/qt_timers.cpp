#include "qt_timers.h"

namespace wz::client {

QtTimers::~QtTimers() {
  for (const auto& [id, timer] : timers_) delete timer;
}

void QtTimers::StopAll() {
  for (const auto& [id, timer] : timers_) timer->stop();
}

void QtTimers::Add(uint64_t id, std::string name, std::function<void()> on_tick) {
  auto* timer = new QTimer();
  timer->setObjectName(QString::fromStdString(name));
  QObject::connect(timer, &QTimer::timeout, [this, id, on_tick = std::move(on_tick)] {
    firing_ = id;
    on_tick();
    firing_.reset();
  });
  timers_.emplace(id, timer);
}

void QtTimers::Remove(uint64_t id) {
  const auto timer = timers_.find(id);
  if (timer == timers_.end()) return;
  timer->second->stop();
  // A timer dropped from inside its own callback goes once Qt has finished delivering it.
  if (firing_ == id) {
    timer->second->deleteLater();
  } else {
    delete timer->second;
  }
  timers_.erase(timer);
}

void QtTimers::Start(uint64_t id, uint32_t interval_ms) {
  if (const auto timer = timers_.find(id); timer != timers_.end()) {
    timer->second->start(static_cast<int>(interval_ms));
  }
}

void QtTimers::Stop(uint64_t id) {
  if (const auto timer = timers_.find(id); timer != timers_.end()) timer->second->stop();
}

bool QtTimers::IsRunning(uint64_t id) const {
  const auto timer = timers_.find(id);
  return timer != timers_.end() && timer->second->isActive();
}

}  // namespace wz::client
