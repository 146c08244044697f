#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/clock.h"
#include "token_bucket.h"

namespace wz::service {

// How much of the report port one sender may use: a steady rate with room for a burst, so that a
// whole report (a players line and a full chat window) always passes while a flood does not.
struct ReportLimits {
  uint32_t lines_per_second = 16;
  uint32_t burst_lines = 256;
  // Senders remembered at once; beyond that, new senders share one allowance.
  size_t max_senders = 1024;
};

// Datagrams dropped from one sender since the last summary.
struct DroppedReports {
  std::string sender;
  uint64_t count = 0;
};

// Decides per sender whether a datagram may be logged, and counts what it refuses.
class ReportRateLimiter {
 public:
  explicit ReportRateLimiter(ReportLimits limits);

  // True when the datagram from `sender` (its address) may be logged at `now`.
  bool Admit(const std::string& sender, TimeStamp now);

  // The drops counted since the last call, by sender, and forgets them.
  std::vector<DroppedReports> TakeDrops();

  // The name under which senders beyond the limit of remembered senders are counted.
  static constexpr const char* kOtherSenders = "(other senders)";

 private:
  struct Allowance {
    TokenBucket lines;
    uint64_t dropped = 0;
  };

  Allowance& AllowanceOf(const std::string& sender, TimeStamp now);
  void ForgetIdleSenders(TimeStamp now);

  ReportLimits limits_;
  std::unordered_map<std::string, Allowance> senders_;
};

}  // namespace wz::service
