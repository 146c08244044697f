#include "settlement_pot.h"

namespace wz {

bool SettlementPot::Claim(SettlementClaim claim) {
  if (claim.amount <= 0 || waiting_.size() >= kMaxWaiting) return false;
  waiting_.push_back(std::move(claim));
  return true;
}

std::vector<SettlementClaim> SettlementPot::TakeCovered() {
  std::vector<SettlementClaim> covered;
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    if (it->amount <= balls_) {
      balls_ -= it->amount;
      covered.push_back(std::move(*it));
      it = waiting_.erase(it);
    } else {
      ++it;
    }
  }
  return covered;
}

}  // namespace wz
