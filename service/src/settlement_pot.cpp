#include "settlement_pot.h"

namespace wz {

std::vector<SettlementClaim> SettlementPot::Collect(const std::string& reporter, int64_t balls) {
  balls_ += balls;
  debit_reporters_.insert(reporter);
  return PayWaiting();
}

std::vector<SettlementClaim> SettlementPot::Claim(SettlementClaim claim) {
  if (claim.amount <= 0) return {};
  if (claim.amount <= balls_) {
    balls_ -= claim.amount;
    return {std::move(claim)};
  }
  if (waiting_.size() < kMaxWaiting) waiting_.push_back(std::move(claim));
  return {};
}

std::vector<SettlementClaim> SettlementPot::PayWaiting() {
  std::vector<SettlementClaim> paid;
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    if (debit_reporters_.contains(it->reporter) && it->amount <= balls_) {
      balls_ -= it->amount;
      paid.push_back(std::move(*it));
      it = waiting_.erase(it);
    } else {
      ++it;
    }
  }
  return paid;
}

}  // namespace wz
