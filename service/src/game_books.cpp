#include "game_books.h"

#include <algorithm>

#include "protocol/lobby/report_records.h"

namespace wz::service {
namespace {

// Who the books name as the reporter of what the service itself pays out or returns.
constexpr std::string_view kServiceReporter = "";

std::string Balls(int64_t balls) { return std::to_string(balls) + " balls"; }

}  // namespace

GameBooks::GameBooks(AccountStore& accounts, uint8_t commission_percent,
                     std::function<void(const std::string&)> changed)
    : accounts_(accounts), commission_percent_(commission_percent), changed_(std::move(changed)) {}

void GameBooks::Tell(const std::vector<std::string>& changed) const {
  if (!changed_) return;
  std::vector<std::string> once = changed;
  std::sort(once.begin(), once.end());
  once.erase(std::unique(once.begin(), once.end()), once.end());
  for (const std::string& user_id : once) changed_(user_id);
}

bool GameBooks::BookBallCost(const std::string& user_id, uint8_t kind, int32_t cost) {
  const HouseTaking taking =
      kind == TRANSFER_POWER_BALL ? HouseTaking::kPowerBall : HouseTaking::kPenaltyBall;
  const bool booked = accounts_.Atomically(
      kind == TRANSFER_POWER_BALL ? "a power ball" : "a penalty ball", user_id + ", " + Balls(cost),
      [&] {
        return accounts_.MoveBalls(user_id, -int64_t{cost}) &&
               accounts_.AppendLedger(user_id, user_id, kind, -cost, -cost) &&
               accounts_.AppendHouseTaking(user_id, taking, cost);
      });
  if (booked) Tell({user_id});
  return booked;
}

bool GameBooks::PayCredit(const SettlementClaim& claim, std::vector<std::string>& changed) {
  // The winner's own game takes the commission from settlement winnings; the books do the same.
  int64_t commission = 0;
  if (claim.amount > 1 && commission_percent_ > 0) {
    commission = std::max<int64_t>(1, int64_t{claim.amount} * commission_percent_ / 100);
  }
  const int64_t booked = claim.amount - commission;
  changed.push_back(claim.user_id);
  return accounts_.MoveBalls(claim.user_id, booked) &&
         accounts_.AppendLedger(claim.reporter, claim.user_id, TRANSFER_SETTLEMENT, claim.amount,
                                booked) &&
         (commission == 0 ||
          accounts_.AppendHouseTaking(claim.user_id, HouseTaking::kCommission, commission));
}

bool GameBooks::ReturnStake(const Stake& stake, std::vector<std::string>& changed) {
  changed.push_back(stake.from);
  return accounts_.MoveBalls(stake.from, stake.balls) &&
         accounts_.AppendLedger(kServiceReporter, stake.from, TRANSFER_SETTLEMENT, stake.balls,
                                stake.balls);
}

bool GameBooks::SavePot(RoomGame& game, const SettlementPot& pot, std::optional<int64_t>& new_id) {
  std::optional<int64_t> id = game.BooksId();
  if (!id) {
    id = accounts_.OpenGame(game.Room());
    if (!id) return false;
    new_id = id;
  }
  return accounts_.WritePot(*id, pot.Rows());
}

void GameBooks::BookDebit(RoomGame& game, const RoomGame::Debit& debit) {
  const std::optional<Account> account = accounts_.Find(debit.user_id);
  if (!account || !game.MayLose(debit.user_id, debit.amount)) return;
  const int64_t taken = std::min<int64_t>(account->balls, debit.amount);
  if (taken <= 0) return;
  SettlementPot pot = game.Pot();
  const std::vector<SettlementClaim> paid =
      pot.Collect({debit.user_id, debit.reporter, debit.forfeit, taken});
  std::vector<std::string> changed{debit.user_id};
  std::optional<int64_t> new_id;
  const bool booked = accounts_.Atomically(
      "a settlement", debit.user_id + " pays " + Balls(taken) + ", reported by " + debit.reporter,
      [&] {
        if (!accounts_.MoveBalls(debit.user_id, -taken) ||
            !accounts_.AppendLedger(debit.reporter, debit.user_id, TRANSFER_SETTLEMENT,
                                    -debit.amount, -taken)) {
          return false;
        }
        for (const SettlementClaim& claim : paid) {
          if (!PayCredit(claim, changed)) return false;
        }
        return SavePot(game, pot, new_id);
      });
  if (!booked) return;
  if (new_id) game.SetBooksId(*new_id);
  game.Lost(debit.user_id, debit.amount);
  game.Pot() = std::move(pot);
  Tell(changed);
}

void GameBooks::BookCredit(RoomGame& game, const SettlementClaim& claim) {
  SettlementPot pot = game.Pot();
  const std::vector<SettlementClaim> paid = pot.Claim(claim);
  std::vector<std::string> changed;
  std::optional<int64_t> new_id;
  const bool booked = accounts_.Atomically(
      "a settlement", claim.user_id + " wins " + Balls(claim.amount) + ", reported by " +
                          claim.reporter,
      [&] {
        for (const SettlementClaim& each : paid) {
          if (!PayCredit(each, changed)) return false;
        }
        return SavePot(game, pot, new_id);
      });
  if (!booked) return;
  if (new_id) game.SetBooksId(*new_id);
  game.Pot() = std::move(pot);
  Tell(changed);
}

void GameBooks::CloseGame(RoomGame& game) {
  const std::vector<GameBooking> result = game.ResultAtClose();
  if (!result.empty()) BookResult(game.Level(), result);
  const std::optional<int64_t> id = game.BooksId();
  if (!id) return;
  SettlementPot pot = game.Pot();
  const PotClosing closing = pot.Close();
  // A closing the store refused stays in the books and is done at the next start.
  if (!BookClosing(*id, closing, "of room " + std::to_string(game.Room()))) return;
  game.Pot() = std::move(pot);
}

void GameBooks::CloseGamesLeftOpen() {
  for (const auto& [id, rows] : accounts_.OpenPots()) {
    BookClosing(id, SettlementPot::FromRows(rows).Close(), "left open");
  }
}

bool GameBooks::BookClosing(int64_t id, const PotClosing& closing, const std::string& which) {
  std::vector<std::string> changed;
  const bool booked =
      accounts_.Atomically("a game's closing", "game " + std::to_string(id) + " " + which, [&] {
        for (const SettlementClaim& claim : closing.paid) {
          if (!PayCredit(claim, changed)) return false;
        }
        for (const Stake& stake : closing.returned) {
          if (!ReturnStake(stake, changed)) return false;
        }
        return accounts_.CloseGame(id);
      });
  if (booked) Tell(changed);
  return booked;
}

bool GameBooks::BookResult(uint8_t level, const std::vector<GameBooking>& bookings) {
  std::vector<std::string> changed;
  const bool booked = accounts_.Atomically(
      "a game's result", std::to_string(bookings.size()) + " players", [&] {
        for (const GameBooking& booking : bookings) {
          if (!accounts_.CountGame(booking.user_id, level, booking.total_strokes)) return false;
          changed.push_back(booking.user_id);
        }
        return true;
      });
  if (booked) Tell(changed);
  return booked;
}

}  // namespace wz::service
