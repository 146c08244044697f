#include "report_desk.h"

#include <algorithm>

#include "protocol/game_setup/game_level.h"
#include "protocol/lobby/report_records.h"
#include "protocol/room/bet_caps.h"
#include "user_ids.h"

namespace wz::service {
namespace {

// What the shooter's own game pays for a penalty ball and for a power ball.
constexpr int32_t kPenaltyBallCost = 1;
constexpr int32_t kPowerBallCost = 5;

}  // namespace

ReportDesk::ReportDesk(AccountStore& accounts, uint8_t commission_percent, RoomRegistry& rooms,
                       std::function<void(const std::string&)> balls_changed)
    : accounts_(accounts),
      rooms_(rooms),
      books_(accounts, commission_percent, std::move(balls_changed)) {}

RoomGame* ReportDesk::ReportingGame(int32_t conn, const Session& session,
                                    std::optional<uint16_t> number) {
  RoomRegistry::Room* room = number ? rooms_.Find(*number) : rooms_.RoomOf(conn);
  if (room == nullptr || room->members.RoleOf(conn) != RoomMembers::Role::kPlayer ||
      !room->game.MayReport(session.key.UserID) || room->game.Closed()) {
    return nullptr;
  }
  return &room->game;
}

void ReportDesk::GameResult(int32_t conn, const Session& session,
                            std::span<const uint8_t> body) {
  const std::optional<TGameResult> result = DecodeGameResult(body);
  if (!result) return;
  RoomRegistry::Room* room = rooms_.Find(result->room_number);
  if (room == nullptr || !room->IsHost(conn)) return;
  RoomGame& game = room->game;
  if (game.Level() == GameLevel::kBeginner || game.Closed() ||
      !game.PlaysOn(result->game_level, result->club, result->course)) {
    return;
  }
  game.TakeResult(session.key.UserID, *result);
  BookWhatScoresBearOut(game);
  rooms_.CheckGameOver(*room);
}

void ReportDesk::HoleScore(int32_t conn, const Session& session,
                           std::span<const uint8_t> body) {
  const std::optional<THoleScore> score = DecodeHoleScore(body);
  if (!score) return;
  RoomGame* game = ReportingGame(conn, session, score->room_number);
  if (game == nullptr || !game->PlaysOn(score->game_level, score->club, score->course) ||
      !game->TakeHoleScore(session.key.UserID, score->hole, score->strokes)) {
    return;
  }
  if (!accounts_.RecordHoleScore(session.key.UserID, score->room_number, score->game_level,
                                score->club, score->course, score->hole, score->strokes)) {
    game->ForgetHoleScore(session.key.UserID, score->hole);
    return;
  }
  BookWhatScoresBearOut(*game);
}

void ReportDesk::BookWhatScoresBearOut(RoomGame& game) {
  for (const RoomGame::Debit& debit : game.DebitsBorneOut()) books_.BookDebit(game, debit);
  // The host's result may have come before a player's last hole.
  if (const std::optional<std::vector<GameBooking>> result = game.ResultNowComplete()) {
    if (!result->empty()) books_.BookResult(game.Level(), *result);
  }
}

void ReportDesk::BallTransfer(int32_t conn, const Session& session,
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
    case TRANSFER_POWER_BALL: {
      // A shooter's own game reports what its shot cost, and only when the shooter can pay it.
      const int32_t cost =
          transfer->kind == TRANSFER_POWER_BALL ? kPowerBallCost : kPenaltyBallCost;
      if (user_id == session.key.UserID && transfer->amount == -cost) {
        books_.BookBallCost(user_id, transfer->kind, cost);
      }
      break;
    }
    case TRANSFER_SETTLEMENT:
      if (game->Level() != GameLevel::kBeginner) {
        BookSettlement(session, *game, user_id, *transfer);
      }
      break;
    default: break;
  }
}

// A debit takes what the rules let the game take from that player, once the game has shown it
// may (a leaver's forfeit at once, a hole's settlement once the hole scores bear it out); a credit
// goes to a player still in the game and is paid only out of what the reporting game took.
void ReportDesk::BookSettlement(const Session& session, RoomGame& game, const std::string& user_id,
                                const TBallTransfer& transfer) {
  const std::string& reporter = session.key.UserID;
  if (transfer.amount < 0) {
    const int64_t loss = -int64_t{transfer.amount};
    const RoomRegistry::Room* room = rooms_.RoomOf(session.key.ConnNo);
    const bool hosts = room != nullptr && room->IsHost(session.key.ConnNo);
    switch (game.TakeDebit(reporter, hosts, user_id, loss)) {
      case RoomGame::DebitCheck::kForfeit:
        books_.BookDebit(game, {reporter, user_id, loss, true});
        break;
      case RoomGame::DebitCheck::kWaiting: BookWhatScoresBearOut(game); break;
      case RoomGame::DebitCheck::kRefused: break;
    }
  } else if (transfer.amount > 0 && !game.Left(user_id)) {
    books_.BookCredit(game, {user_id, reporter, transfer.amount});
  }
}

}  // namespace wz::service
