#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace wz {

// A settlement credit, paid or waiting.
struct SettlementClaim {
  std::string user_id;   // who is credited
  std::string reporter;  // whose game reported it
  int32_t amount = 0;    // positive
};

// The settlement balls of one game. Settlement only moves balls between the game's players, so a
// credit is paid only out of balls already taken from a player of the same game. A game reports
// the two sides of one settlement one by one, its credits sometimes before its debits, so a credit
// the pot does not cover yet waits for its own game's debits: it is paid once that game has booked
// a debit and the pot covers it. A credit whose game books no debit, such as a loser crediting
// himself ahead of the winner's settlement, waits for ever. What still waits when the game is over
// is never paid.
class SettlementPot {
 public:
  // Credits waiting at once; a real settlement has at most one per player.
  static constexpr size_t kMaxWaiting = 8;

  // Balls taken from a player by `reporter`'s game; the waiting credits now paid.
  std::vector<SettlementClaim> Collect(const std::string& reporter, int64_t balls);
  // A credit; the credits paid now: this one when the pot covers it. Otherwise it waits, unless
  // too many wait already.
  std::vector<SettlementClaim> Claim(SettlementClaim claim);

 private:
  std::vector<SettlementClaim> PayWaiting();

  int64_t balls_ = 0;
  std::vector<SettlementClaim> waiting_;
  std::set<std::string> debit_reporters_;  // games that have booked a debit
};

}  // namespace wz
