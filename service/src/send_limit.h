#pragma once

#include <cstdint>

#include "platform/base/clock.h"
#include "token_bucket.h"

namespace wz::service {

// What one connection may send of one kind, in a burst and per minute. A sender whose sends are
// dropped is told so once, until one passes again.
class SendLimit {
 public:
  enum class Verdict {
    kPassed,
    kDroppedTell,  // dropped, the first since one passed: the sender is told
    kDropped,      // dropped, and the sender was told already
  };

  SendLimit(uint32_t burst, uint32_t per_minute, TimeStamp now) : bucket_(burst, per_minute, now) {}

  Verdict Take(TimeStamp now) {
    if (bucket_.Take(now)) {
      told_ = false;
      return Verdict::kPassed;
    }
    const bool tell = !told_;
    told_ = true;
    return tell ? Verdict::kDroppedTell : Verdict::kDropped;
  }

 private:
  TokenBucket bucket_;
  bool told_ = false;
};

}  // namespace wz::service
