#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/clock.h"

namespace wz::client {

// Writes of one connection kept at least a gap apart without ever blocking: a write whose time
// has come goes at once, the others wait in order for theirs.
class SpacedWrites {
 public:
  explicit SpacedWrites(uint32_t gap_ms) : gap_ms_(gap_ms) {}

  void Push(std::span<const uint8_t> bytes) { waiting_.emplace_back(bytes.begin(), bytes.end()); }
  // The next write when its time has come at `now` (which it then takes as its own time).
  std::optional<std::vector<uint8_t>> TakeDue(TimeStamp now);
  // Milliseconds from `now` until the next waiting write is due; 0 when it is due or none waits.
  uint32_t WaitMs(TimeStamp now) const;
  bool Empty() const { return waiting_.empty(); }
  // Every waiting write at once, in order, for a connection that closes.
  std::deque<std::vector<uint8_t>> TakeAll();
  // A new connection starts without waiting writes and without a gap to keep.
  void Clear();

 private:
  uint32_t gap_ms_;
  std::deque<std::vector<uint8_t>> waiting_;
  std::optional<TimeStamp> last_write_;
};

}  // namespace wz::client
