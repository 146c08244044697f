#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "account_store.h"
#include "room_game.h"
#include "settlement_pot.h"

namespace wz::service {

// The books of the games, kept as a bank keeps them: every movement of balls is booked with its
// ledger row (and the house's taking) in one transaction with what the game then holds, so that
// after any crash every account equals its ledger and what a game still holds is in its pot. A
// write the store refuses changes nothing, neither in the books nor in the game.
class GameBooks {
 public:
  // `changed` is told of every account whose balls a booking changed.
  GameBooks(AccountStore& accounts, uint8_t commission_percent,
            std::function<void(const std::string&)> changed);

  // A shooter's own game reports a penalty or power ball: paid only by a player who can.
  bool BookBallCost(const std::string& user_id, uint8_t kind, int32_t cost);
  // A settlement debit the game took: no more than the player holds, into the game's pot.
  void BookDebit(RoomGame& game, const RoomGame::Debit& debit);
  // A settlement credit: paid out of the pot when it covers it, else it waits there.
  void BookCredit(RoomGame& game, const SettlementClaim& claim);
  // The game is over: the waiting credits of its settlers are paid out of what it holds, the rest
  // goes back to the players it was taken from.
  void CloseGame(RoomGame& game);
  // Games the service held when it last stopped (or crashed) are over: each is closed the same way.
  void CloseGamesLeftOpen();
  // A result for all its players at once.
  bool BookResult(uint8_t level, const std::vector<GameBooking>& bookings);

 private:
  // The writes of a paid credit: the winner's balls less the commission, its ledger row and the
  // house's taking.
  bool PayCredit(const SettlementClaim& claim, std::vector<std::string>& changed);
  bool ReturnStake(const Stake& stake, std::vector<std::string>& changed);
  // What a game held when it closed, paid out and returned, and the game gone from the books.
  bool BookClosing(int64_t id, const PotClosing& closing, const std::string& which);
  // The game's pot as it is now, into the books (the game numbered on its first write).
  bool SavePot(RoomGame& game, const SettlementPot& pot, std::optional<int64_t>& new_id);
  void Tell(const std::vector<std::string>& changed) const;

  AccountStore& accounts_;
  uint8_t commission_percent_;
  std::function<void(const std::string&)> changed_;
};

}  // namespace wz::service
