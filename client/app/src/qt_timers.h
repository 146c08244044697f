#pragma once

#include <QTimer>
#include <array>
#include <functional>

#include "client/core/world/timers.h"

namespace wz {

// The client's timers as QTimers of the client's thread.
class QtTimers final : public Timers {
 public:
  explicit QtTimers(std::function<void(TimerId)> on_timer);

  void Start(TimerId id, uint32_t interval_ms) override;
  void Stop(TimerId id) override;
  bool IsRunning(TimerId id) const override;

 private:
  std::array<QTimer, kTimerCount> timers_;
};

}  // namespace wz
