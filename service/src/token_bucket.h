#pragma once

#include <cstdint>

#include "platform/base/clock.h"

namespace wz::service {

// A steady rate with room for a burst: each send takes a token; tokens come back at the rate, up
// to the burst.
class TokenBucket {
 public:
  TokenBucket(uint32_t burst, uint32_t per_minute, TimeStamp now);

  // True when a token was left, and takes it.
  bool Take(TimeStamp now);
  // Gives back a token taken for something that did not happen after all.
  void Return(TimeStamp now);
  // True when every token is back.
  bool Full(TimeStamp now);

 private:
  void Refill(TimeStamp now);

  // Counted in sixty-thousandths of a token, so that a millisecond at any rate per minute refills
  // a whole number of them.
  uint64_t full_;
  uint32_t per_minute_;
  uint64_t parts_;
  TimeStamp refilled_;
};

}  // namespace wz::service
