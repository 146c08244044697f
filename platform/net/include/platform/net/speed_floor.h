#pragma once

#include <cstdint>
#include <string>

#include "platform/base/clock.h"

namespace wz {

// The least a transfer must average: at least `min_bytes_per_s` over every window of
// `window_ms`, counted from its start. A server that sends a few bytes now and then would
// otherwise hold a download open for days.
struct SpeedMinimum {
  uint32_t window_ms = 60'000;
  uint64_t min_bytes_per_s = 1024;
};

// Watches a transfer window by window: each window that ends with fewer bytes than the minimum
// asks of it makes the transfer too slow.
class SpeedFloor {
 public:
  SpeedFloor(SpeedMinimum minimum, TimeStamp start) : minimum_(minimum), window_start_(start) {}

  // `received` is the transfer's whole count so far. Empty while it keeps up; otherwise why not.
  std::string Check(TimeStamp now, uint64_t received);

 private:
  SpeedMinimum minimum_;
  TimeStamp window_start_;
  uint64_t window_start_bytes_ = 0;
};

}  // namespace wz
