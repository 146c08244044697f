#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "account_store.h"

namespace wz::service {

// A settlement credit, paid or waiting.
struct SettlementClaim {
  std::string user_id;   // who is credited
  std::string reporter;  // whose game reported it
  int32_t amount = 0;    // positive
};

// Balls a game took from a player and has not paid out yet.
struct Stake {
  std::string from;      // whose balls
  std::string reporter;  // whose game took them
  bool forfeit = false;  // a leaver's forfeit, which the game's winners share
  int64_t balls = 0;
};

// What a game still holds once it is over: the waiting credits it pays after all, and the stakes
// it returns to the players they were taken from.
struct PotClosing {
  std::vector<SettlementClaim> paid;
  std::vector<Stake> returned;
};

// The settlement balls of one game. Settlement only moves balls between the game's players: a
// credit is paid only out of stakes the game has taken. A game reports the two sides of one
// settlement one by one, its credits sometimes before its debits, so a credit waits until the
// stakes its own game took cover it. A game that has taken a stake of somebody else (a settler: the
// payer of a hole's settlement, or a player paid a leaver's forfeit) may also pay out of forfeits.
// A credit whose game took no stake, such as a loser crediting himself, waits and is never paid.
class SettlementPot {
 public:
  // Credits waiting at once; a real settlement has at most one per player.
  static constexpr size_t kMaxWaiting = 8;

  // A stake taken; the waiting credits it now pays.
  std::vector<SettlementClaim> Collect(Stake stake);
  // A credit; the credits paid now: this one when the stakes cover it. Otherwise it waits, unless
  // too many wait already.
  std::vector<SettlementClaim> Claim(SettlementClaim claim);
  // The game is over: waiting credits of settlers are paid out of whatever stakes are left, oldest
  // first, and what is left after them goes back to its players. The pot is empty afterwards.
  PotClosing Close();

  // The pot as the books keep it, and back.
  std::vector<PotRow> Rows() const;
  static SettlementPot FromRows(const std::vector<PotRow>& rows);

 private:
  // Takes `amount` out of the stakes `usable` picks, oldest first; false (and nothing taken) when
  // they hold less.
  template <typename Usable>
  bool Draw(int64_t amount, const Usable& usable);
  bool Pay(const SettlementClaim& claim);
  std::vector<SettlementClaim> PayWaiting();

  std::vector<Stake> stakes_;
  std::vector<SettlementClaim> waiting_;
  std::set<std::string> settlers_;
};

}  // namespace wz::service
