#include "report_limiter.h"

#include <algorithm>

namespace wz {

namespace {
constexpr uint64_t kMilli = 1000;
}  // namespace

ReportRateLimiter::ReportRateLimiter(ReportLimits limits) : limits_(limits) {
  limits_.burst_lines = std::max<uint32_t>(limits_.burst_lines, 1);
  limits_.max_senders = std::max<size_t>(limits_.max_senders, 1);
}

void ReportRateLimiter::Refill(Allowance& allowance, TimeStamp now) const {
  const uint64_t elapsed = ElapsedMs(now, allowance.refilled);
  allowance.refilled = now;
  const uint64_t full = uint64_t{limits_.burst_lines} * kMilli;
  allowance.milli_lines =
      std::min(full, allowance.milli_lines + elapsed * limits_.lines_per_second);
}

void ReportRateLimiter::ForgetIdleSenders(TimeStamp now) {
  const uint64_t full = uint64_t{limits_.burst_lines} * kMilli;
  for (auto it = senders_.begin(); it != senders_.end();) {
    Refill(it->second, now);
    // A sender with its whole allowance back and no drops to report holds nothing worth keeping.
    if (it->second.milli_lines >= full && it->second.dropped == 0) {
      it = senders_.erase(it);
    } else {
      ++it;
    }
  }
}

ReportRateLimiter::Allowance& ReportRateLimiter::AllowanceOf(const std::string& sender,
                                                              TimeStamp now) {
  if (const auto found = senders_.find(sender); found != senders_.end()) return found->second;
  if (senders_.size() >= limits_.max_senders) ForgetIdleSenders(now);
  const bool room = senders_.size() < limits_.max_senders;
  const std::string& key = room ? sender : std::string(kOtherSenders);
  const auto [it, added] = senders_.try_emplace(key);
  if (added) {
    it->second.milli_lines = uint64_t{limits_.burst_lines} * kMilli;
    it->second.refilled = now;
  }
  return it->second;
}

bool ReportRateLimiter::Admit(const std::string& sender, TimeStamp now) {
  Allowance& allowance = AllowanceOf(sender, now);
  Refill(allowance, now);
  if (allowance.milli_lines < kMilli) {
    ++allowance.dropped;
    return false;
  }
  allowance.milli_lines -= kMilli;
  return true;
}

std::vector<DroppedReports> ReportRateLimiter::TakeDrops() {
  std::vector<DroppedReports> drops;
  for (auto& [sender, allowance] : senders_) {
    if (allowance.dropped == 0) continue;
    drops.push_back({sender, allowance.dropped});
    allowance.dropped = 0;
  }
  std::sort(drops.begin(), drops.end(),
            [](const DroppedReports& a, const DroppedReports& b) { return a.sender < b.sender; });
  return drops;
}

}  // namespace wz
