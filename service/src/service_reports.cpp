#include <algorithm>

#include "protocol/lobby/report_records.h"
#include "service_core.h"

namespace wz {
namespace {

// What the shooter's own game pays for a penalty ball and for a power ball.
constexpr int32_t kPenaltyBallCost = 1;
constexpr int32_t kPowerBallCost = 5;

}  // namespace

RoomGame* ServiceCore::ReportingGame(int32_t conn, const Session& session,
                                     std::optional<uint16_t> number) {
  RoomRegistry::Room* room = number ? rooms_.Find(*number) : rooms_.RoomOf(conn);
  if (room == nullptr || room->members.RoleOf(conn) != RoomMembers::Role::kPlayer ||
      !room->game.MayReport(session.key.UserID)) {
    return nullptr;
  }
  return &room->game;
}

void ServiceCore::BookGame(uint8_t level, const GameBooking& booking) {
  if (accounts_.RecordGame(booking.user_id, level, booking.total_strokes)) {
    SendMyInfoTo(booking.user_id);
  }
}

void ServiceCore::HandleGameResult(int32_t conn, const Session& session,
                                   std::span<const uint8_t> body) {
  const std::optional<TGameResult> result = DecodeGameResult(body);
  if (!result) return;
  RoomRegistry::Room* room = rooms_.Find(result->room_number);
  if (room == nullptr || !room->IsHost(conn)) return;
  RoomGame& game = room->game;
  if (game.Level() == RoomGame::kBeginnerLevel ||
      !game.PlaysOn(result->game_level, result->club, result->course)) {
    return;
  }
  const std::optional<std::vector<GameBooking>> bookings =
      game.TakeResult(session.key.UserID, *result);
  if (!bookings) return;
  for (const GameBooking& booking : *bookings) BookGame(result->game_level, booking);
}

void ServiceCore::HandleHoleScore(int32_t conn, const Session& session,
                                  std::span<const uint8_t> body) {
  const std::optional<THoleScore> score = DecodeHoleScore(body);
  if (!score) return;
  RoomGame* game = ReportingGame(conn, session, score->room_number);
  if (game == nullptr || !game->PlaysOn(score->game_level, score->club, score->course) ||
      !game->TakeHoleScore(session.key.UserID, score->hole, score->strokes)) {
    return;
  }
  accounts_.RecordHoleScore(session.key.UserID, score->room_number, score->game_level, score->club,
                            score->course, score->hole, score->strokes);
  // The host's result may have come before this player's last hole.
  if (const std::optional<GameBooking> round = game->CompletedRound(session.key.UserID)) {
    BookGame(score->game_level, *round);
  }
}

void ServiceCore::HandleBallTransfer(int32_t conn, const Session& session,
                                     std::span<const uint8_t> body) {
  const std::optional<TBallTransfer> transfer = DecodeBallTransfer(body);
  if (!transfer) return;
  RoomGame* game = ReportingGame(conn, session, std::nullopt);
  if (game == nullptr) return;
  const std::string user_id = NormalizeUserId(transfer->other.UserID);
  // Balls move only between the players of the sender's game.
  if (!game->IsPlayer(user_id)) return;
  switch (transfer->kind) {
    case TRANSFER_PENALTY_BALL:
      BookBallCost(session, user_id, *transfer, kPenaltyBallCost);
      break;
    case TRANSFER_POWER_BALL:
      BookBallCost(session, user_id, *transfer, kPowerBallCost);
      break;
    case TRANSFER_SETTLEMENT:
      if (game->Level() != RoomGame::kBeginnerLevel) {
        BookSettlement(session, *game, user_id, *transfer);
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

// A debit takes no more than the player holds, nor more than the game's terms let him lose, and
// puts it into the game's pot; a credit goes to a player still in the game and is paid only out of
// that pot.
void ServiceCore::BookSettlement(const Session& session, RoomGame& game, const std::string& user_id,
                                 const TBallTransfer& transfer) {
  std::vector<SettlementClaim> paid;
  if (transfer.amount < 0) {
    const int64_t loss = -int64_t{transfer.amount};
    const std::optional<Account> account = accounts_.Find(user_id);
    if (!account || !game.MayLose(user_id, loss)) return;
    const int64_t taken = std::min<int64_t>(account->balls, loss);
    if (taken <= 0 || !accounts_.AddBalls(user_id, -taken)) return;
    game.Lost(user_id, loss);
    accounts_.RecordBallTransfer(session.key.UserID, user_id, transfer.kind, transfer.amount,
                                 -taken);
    SendMyInfoTo(user_id);
    paid = game.Pot().Collect(session.key.UserID, taken);
  } else if (transfer.amount > 0 && !game.Left(user_id)) {
    paid = game.Pot().Claim({user_id, session.key.UserID, transfer.amount});
  }
  for (const SettlementClaim& claim : paid) PaySettlementCredit(claim);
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
