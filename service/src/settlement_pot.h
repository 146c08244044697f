#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace wz {

// A settlement credit that the pot did not cover when it was reported.
struct SettlementClaim {
  std::string user_id;   // who is credited
  std::string reporter;  // whose game reported it
  int32_t amount = 0;    // positive
};

// The settlement balls of one game. Settlement only moves balls between the game's players, so a
// credit is paid only out of balls already taken from a player of the same game. The games report
// the two sides of a settlement one by one and a credit may come before the debit that covers it,
// so an uncovered credit waits for later debits; what still waits when the game is over is never
// paid.
class SettlementPot {
 public:
  // Credits waiting at once; a real settlement has at most one per player.
  static constexpr size_t kMaxWaiting = 8;

  // Balls taken from a player.
  void Collect(int64_t balls) { balls_ += balls; }
  // A credit waits to be paid; false when too many already wait.
  bool Claim(SettlementClaim claim);
  // The waiting credits the pot covers now, in the order they were claimed, taken out of the pot.
  std::vector<SettlementClaim> TakeCovered();

 private:
  int64_t balls_ = 0;
  std::vector<SettlementClaim> waiting_;
};

}  // namespace wz
