#include "platform/base/clock.h"

#include <chrono>
#include <thread>

namespace wz {

namespace {
int64_t SteadyNowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

SystemClock::SystemClock() : origin_ns_(SteadyNowNs()) {}

TimeStamp SystemClock::TimeMs() {
  const int64_t elapsed_ms = (SteadyNowNs() - origin_ns_) / 1'000'000;
  return static_cast<TimeStamp>(static_cast<uint64_t>(elapsed_ms));
}

void SystemClock::SleepMs(uint32_t ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace wz
