#include "token_bucket.h"

#include <algorithm>

namespace wz::service {
namespace {

constexpr uint64_t kPartsPerToken = 60000;  // milliseconds in a minute

}  // namespace

TokenBucket::TokenBucket(uint32_t burst, uint32_t per_minute, TimeStamp now)
    : full_(uint64_t{std::max<uint32_t>(burst, 1)} * kPartsPerToken),
      per_minute_(per_minute),
      parts_(full_),
      refilled_(now) {}

void TokenBucket::Refill(TimeStamp now) {
  const uint64_t elapsed = ElapsedMs(now, refilled_);
  refilled_ = now;
  parts_ = std::min(full_, parts_ + elapsed * per_minute_);
}

bool TokenBucket::Take(TimeStamp now) {
  Refill(now);
  if (parts_ < kPartsPerToken) return false;
  parts_ -= kPartsPerToken;
  return true;
}

void TokenBucket::Return(TimeStamp now) {
  Refill(now);
  parts_ = std::min(full_, parts_ + kPartsPerToken);
}

bool TokenBucket::Full(TimeStamp now) {
  Refill(now);
  return parts_ >= full_;
}

}  // namespace wz::service
