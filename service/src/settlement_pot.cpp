#include "settlement_pot.h"

#include <algorithm>

namespace wz::service {

template <typename Usable>
bool SettlementPot::Draw(int64_t amount, const Usable& usable) {
  int64_t available = 0;
  for (const Stake& stake : stakes_) {
    if (usable(stake)) available += stake.balls;
  }
  if (available < amount) return false;
  for (Stake& stake : stakes_) {
    if (amount == 0) break;
    if (!usable(stake)) continue;
    const int64_t taken = std::min(stake.balls, amount);
    stake.balls -= taken;
    amount -= taken;
  }
  std::erase_if(stakes_, [](const Stake& stake) { return stake.balls == 0; });
  return true;
}

// A settler's credit is paid out of its own game's stakes and the forfeits; the stakes of its own
// game go first.
bool SettlementPot::Pay(const SettlementClaim& claim) {
  if (!settlers_.contains(claim.reporter)) return false;
  const auto own_or_forfeit = [&](const Stake& stake) {
    return stake.reporter == claim.reporter || stake.forfeit;
  };
  int64_t own = 0;
  for (const Stake& stake : stakes_) {
    if (stake.reporter == claim.reporter) own += stake.balls;
  }
  if (own >= claim.amount) {
    return Draw(claim.amount, [&](const Stake& stake) { return stake.reporter == claim.reporter; });
  }
  return Draw(claim.amount, own_or_forfeit);
}

std::vector<SettlementClaim> SettlementPot::Collect(Stake stake) {
  if (stake.balls <= 0) return {};
  settlers_.insert(stake.reporter);
  stakes_.push_back(std::move(stake));
  return PayWaiting();
}

std::vector<SettlementClaim> SettlementPot::Claim(SettlementClaim claim) {
  if (claim.amount <= 0) return {};
  if (Pay(claim)) return {std::move(claim)};
  if (waiting_.size() < kMaxWaiting) waiting_.push_back(std::move(claim));
  return {};
}

std::vector<SettlementClaim> SettlementPot::PayWaiting() {
  std::vector<SettlementClaim> paid;
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    if (Pay(*it)) {
      paid.push_back(std::move(*it));
      it = waiting_.erase(it);
    } else {
      ++it;
    }
  }
  return paid;
}

PotClosing SettlementPot::Close() {
  PotClosing closing;
  for (const SettlementClaim& claim : waiting_) {
    if (!settlers_.contains(claim.reporter)) continue;
    if (Pay(claim) || Draw(claim.amount, [](const Stake&) { return true; })) {
      closing.paid.push_back(claim);
    }
  }
  closing.returned = std::move(stakes_);
  *this = SettlementPot();
  return closing;
}

std::vector<PotRow> SettlementPot::Rows() const {
  std::vector<PotRow> rows;
  for (const std::string& settler : settlers_) {
    rows.push_back({PotRow::kSettler, "", settler, false, 0});
  }
  for (const Stake& stake : stakes_) {
    rows.push_back({PotRow::kStake, stake.from, stake.reporter, stake.forfeit, stake.balls});
  }
  for (const SettlementClaim& claim : waiting_) {
    rows.push_back({PotRow::kClaim, claim.user_id, claim.reporter, false, claim.amount});
  }
  return rows;
}

SettlementPot SettlementPot::FromRows(const std::vector<PotRow>& rows) {
  SettlementPot pot;
  for (const PotRow& row : rows) {
    switch (row.kind) {
      case PotRow::kSettler: pot.settlers_.insert(row.reporter); break;
      case PotRow::kStake:
        if (row.balls > 0) {
          pot.stakes_.push_back({row.user_id, row.reporter, row.forfeit, row.balls});
        }
        break;
      case PotRow::kClaim:
        if (row.balls > 0 && row.balls <= INT32_MAX) {
          pot.waiting_.push_back({row.user_id, row.reporter, static_cast<int32_t>(row.balls)});
        }
        break;
      default: break;
    }
  }
  return pot;
}

}  // namespace wz::service
