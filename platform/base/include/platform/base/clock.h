#pragma once

#include <cstdint>

namespace wz {

// Milliseconds since an arbitrary start, as an unsigned 32-bit count that wraps after ~49 days.
// Compare two readings only through their unsigned difference (ElapsedMs), never with < or >.
using TimeStamp = uint32_t;

constexpr uint32_t ElapsedMs(TimeStamp now, TimeStamp since) { return now - since; }

// True once `period` milliseconds have passed since `since`; correct across the wrap.
constexpr bool HasElapsed(TimeStamp now, TimeStamp since, uint32_t period) {
  return ElapsedMs(now, since) >= period;
}

// The time source of a program. Production code uses SystemClock; tests and headless runs use
// VirtualClock so that long time-outs cost no wall time.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimeStamp TimeMs() = 0;
  virtual void SleepMs(uint32_t ms) = 0;
};

class SystemClock final : public Clock {
 public:
  SystemClock();
  TimeStamp TimeMs() override;
  void SleepMs(uint32_t ms) override;

 private:
  int64_t origin_ns_;
};

// Time that moves only when told: SleepMs and Advance move it forward, nothing else does.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(TimeStamp start = 0) : now_(start) {}
  TimeStamp TimeMs() override { return now_; }
  void SleepMs(uint32_t ms) override { now_ += ms; }
  void Advance(uint32_t ms) { now_ += ms; }

 private:
  TimeStamp now_;
};

}  // namespace wz
