#pragma once

#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "installer/window_timers.h"

namespace wz::installer {

// Window timers on the Qt event loop: each id is one QTimer that calls `on_timer(id)`.
class QtWindowTimers final : public WindowTimers {
 public:
  explicit QtWindowTimers(std::function<void(int)> on_timer) : on_timer_(std::move(on_timer)) {}
  void Start(int id, uint32_t interval_ms) override;
  void Stop(int id) override;

 private:
  std::function<void(int)> on_timer_;
  std::map<int, std::unique_ptr<QTimer>> timers_;
};

}  // namespace wz::installer
