#include "platform/net/speed_floor.h"

namespace wz {

std::string SpeedFloor::Check(TimeStamp now, uint64_t received) {
  const uint32_t elapsed = ElapsedMs(now, window_start_);
  if (elapsed < minimum_.window_ms) return {};
  // A window checked late is judged over all the time it took, at the same average.
  const uint64_t needed = minimum_.min_bytes_per_s * elapsed / 1000;
  const uint64_t moved = received - window_start_bytes_;
  if (moved < needed) {
    return "the server sends too slowly: " + std::to_string(moved) + " bytes in " +
           std::to_string((elapsed + 500) / 1000) + " s, at least " + std::to_string(needed) +
           " needed";
  }
  window_start_ = now;
  window_start_bytes_ = received;
  return {};
}

}  // namespace wz
