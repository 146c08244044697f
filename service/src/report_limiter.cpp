#include "report_limiter.h"

#include <algorithm>

namespace wz::service {

namespace {
constexpr uint32_t kSecondsPerMinute = 60;
}  // namespace

ReportRateLimiter::ReportRateLimiter(ReportLimits limits) : limits_(limits) {
  limits_.burst_lines = std::max<uint32_t>(limits_.burst_lines, 1);
  limits_.max_senders = std::max<size_t>(limits_.max_senders, 1);
}

void ReportRateLimiter::ForgetIdleSenders(TimeStamp now) {
  for (auto it = senders_.begin(); it != senders_.end();) {
    // A sender with its whole allowance back and no drops to report holds nothing worth keeping.
    if (it->second.lines.Full(now) && it->second.dropped == 0) {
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
  const uint32_t per_minute = limits_.lines_per_second * kSecondsPerMinute;
  return senders_
      .try_emplace(key, Allowance{TokenBucket(limits_.burst_lines, per_minute, now), 0})
      .first->second;
}

bool ReportRateLimiter::Admit(const std::string& sender, TimeStamp now) {
  Allowance& allowance = AllowanceOf(sender, now);
  if (!allowance.lines.Take(now)) {
    ++allowance.dropped;
    return false;
  }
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

}  // namespace wz::service
