#include <algorithm>
#include <set>

#include "protocol/lobby/report_records.h"
#include "service_core.h"

namespace wz {
namespace {

// What the shooter's own game pays for a penalty ball and for a power ball.
constexpr int32_t kPenaltyBallCost = 1;
constexpr int32_t kPowerBallCost = 5;

}  // namespace

void ServiceCore::HandleGameResult(int32_t conn, std::span<const uint8_t> body) {
  const std::optional<TGameResult> result = DecodeGameResult(body);
  if (!result) return;
  RoomRegistry::Room* room = rooms_.Find(result->room_number);
  if (room == nullptr || !room->IsHost(conn)) return;
  RoomGame& game = room->game;
  if (game.Level() == RoomGame::kBeginnerLevel ||
      !game.PlaysOn(result->game_level, result->club, result->course) || !game.TakeResult()) {
    return;
  }
  const size_t players = std::min<size_t>(result->player_count, result->entries.size());
  std::set<std::string> booked;
  for (size_t i = 0; i < players; ++i) {
    const std::string user_id = NormalizeUserId(result->entries[i].key.UserID);
    // Only the game's players are booked, each once, so a report cannot touch strangers.
    if (!game.IsPlayer(user_id) || !booked.insert(user_id).second) continue;
    if (accounts_.RecordGame(user_id, result->game_level, result->entries[i].total_strokes)) {
      SendMyInfoTo(user_id);
    }
  }
}

void ServiceCore::HandleHoleScore(int32_t conn, const Session& session,
                                  std::span<const uint8_t> body) {
  const std::optional<THoleScore> score = DecodeHoleScore(body);
  if (!score) return;
  RoomRegistry::Room* room = rooms_.Find(score->room_number);
  if (room == nullptr || !room->members.contains(conn)) return;
  RoomGame& game = room->game;
  if (!game.PlaysOn(score->game_level, score->club, score->course) ||
      !settings_.courses.Of(score->club, score->course).Holds(score->hole) ||
      !game.TakeHoleScore(session.key.UserID, score->hole)) {
    return;
  }
  accounts_.RecordHoleScore(session.key.UserID, score->room_number, score->game_level, score->club,
                            score->course, score->hole, score->strokes);
}

void ServiceCore::HandleBallTransfer(int32_t conn, const Session& session,
                                     std::span<const uint8_t> body) {
  const std::optional<TBallTransfer> transfer = DecodeBallTransfer(body);
  if (!transfer) return;
  RoomRegistry::Room* room = rooms_.RoomOf(conn);
  if (room == nullptr) return;
  RoomGame& game = room->game;
  const std::string user_id = NormalizeUserId(transfer->other.UserID);
  // Balls move only between the players of the sender's game.
  if (!game.IsPlayer(session.key.UserID) || !game.IsPlayer(user_id)) return;
  switch (transfer->kind) {
    case TRANSFER_PENALTY_BALL:
      BookBallCost(session, user_id, *transfer, kPenaltyBallCost);
      break;
    case TRANSFER_POWER_BALL:
      BookBallCost(session, user_id, *transfer, kPowerBallCost);
      break;
    case TRANSFER_SETTLEMENT:
      if (game.Level() != RoomGame::kBeginnerLevel) {
        BookSettlement(session, game.Pot(), user_id, *transfer);
      }
      break;
    default: break;
  }
}

// A shooter's own game reports what its shot cost, and only when the shooter can pay it.
void ServiceCore::BookBallCost(const Session& session, const std::string& user_id,
                               const TBallTransfer& transfer, int32_t cost) {
  if (user_id != session.key.UserID || transfer.amount != -cost) return;
  const std::optional<Account> account = accounts_.Find(user_id);
  if (!account || account->balls < cost || !accounts_.AddBalls(user_id, -cost)) return;
  accounts_.RecordBallTransfer(session.key.UserID, user_id, transfer.kind, transfer.amount, -cost);
  SendMyInfoTo(user_id);
}

// A debit takes no more than the player holds and puts it into the game's pot; a credit is paid
// only out of that pot, once it covers the credit.
void ServiceCore::BookSettlement(const Session& session, SettlementPot& pot,
                                 const std::string& user_id, const TBallTransfer& transfer) {
  if (transfer.amount < 0) {
    const std::optional<Account> account = accounts_.Find(user_id);
    if (!account) return;
    const int64_t taken = std::min<int64_t>(account->balls, -int64_t{transfer.amount});
    if (taken <= 0 || !accounts_.AddBalls(user_id, -taken)) return;
    accounts_.RecordBallTransfer(session.key.UserID, user_id, transfer.kind, transfer.amount,
                                 -taken);
    pot.Collect(taken);
    SendMyInfoTo(user_id);
  } else if (transfer.amount > 0) {
    if (!pot.Claim({user_id, session.key.UserID, transfer.amount})) return;
  }
  for (const SettlementClaim& claim : pot.TakeCovered()) PaySettlementCredit(claim);
}

// The winner's own game takes the commission from settlement winnings; the books do the same.
void ServiceCore::PaySettlementCredit(const SettlementClaim& claim) {
  int64_t booked = claim.amount;
  if (claim.amount > 1 && settings_.commission_percent > 0) {
    booked -= std::max<int64_t>(1, int64_t{claim.amount} * settings_.commission_percent / 100);
  }
  if (!accounts_.AddBalls(claim.user_id, booked)) return;
  accounts_.RecordBallTransfer(claim.reporter, claim.user_id, TRANSFER_SETTLEMENT, claim.amount,
                               booked);
  SendMyInfoTo(claim.user_id);
}

}  // namespace wz
