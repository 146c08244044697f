#pragma once

#include <cstdint>

namespace wz::installer {

// The timers of a window, by id: the program's message loop (or a test) calls back the owner's
// OnTimer(id) every interval until the timer is stopped. Starting a running timer restarts it.
class WindowTimers {
 public:
  virtual ~WindowTimers() = default;
  virtual void Start(int id, uint32_t interval_ms) = 0;
  virtual void Stop(int id) = 0;
};

// The two timers of the install frame and of the updater: one step of the state machine every
// 500 ms, and a short one that drives a running download or unpacking.
inline constexpr int kStepTimer = 1;
inline constexpr int kTransferTimer = 2;
inline constexpr uint32_t kStepIntervalMs = 500;
inline constexpr uint32_t kTransferIntervalMs = 20;

}  // namespace wz::installer
