#include "spaced_writes.h"

#include <utility>

namespace wz::client {

std::optional<std::vector<uint8_t>> SpacedWrites::TakeDue(TimeStamp now) {
  if (waiting_.empty() || WaitMs(now) > 0) return std::nullopt;
  std::vector<uint8_t> bytes = std::move(waiting_.front());
  waiting_.pop_front();
  last_write_ = now;
  return bytes;
}

uint32_t SpacedWrites::WaitMs(TimeStamp now) const {
  if (waiting_.empty() || !last_write_) return 0;
  const uint32_t elapsed = ElapsedMs(now, *last_write_);
  return elapsed >= gap_ms_ ? 0 : gap_ms_ - elapsed;
}

std::deque<std::vector<uint8_t>> SpacedWrites::TakeAll() { return std::exchange(waiting_, {}); }

void SpacedWrites::Clear() {
  waiting_.clear();
  last_write_.reset();
}

}  // namespace wz::client
