#include <algorithm>

#include "client/core/report_records.h"
#include "service_core.h"

namespace wz {

void ServiceCore::HandleGameResult(int32_t conn, std::span<const uint8_t> body) {
  const std::optional<TGameResult> result = DecodeGameResult(body);
  if (!result) return;
  const RoomRegistry::Room* room = rooms_.Find(result->room_number);
  if (room == nullptr || !room->members.contains(conn)) return;
  const size_t players = std::min<size_t>(result->player_count, result->entries.size());
  for (size_t i = 0; i < players; ++i) {
    const std::string user_id = NormalizeUserId(result->entries[i].key.UserID);
    // Only players the room has listed are booked, so a report cannot touch strangers.
    if (user_id.empty() || !room->ever_players.contains(user_id)) continue;
    if (accounts_.RecordGame(user_id, result->game_level, result->entries[i].total_strokes)) {
      SendMyInfoTo(user_id);
    }
  }
}

void ServiceCore::HandleHoleScore(int32_t conn, const Session& session,
                                  std::span<const uint8_t> body) {
  const std::optional<THoleScore> score = DecodeHoleScore(body);
  if (!score) return;
  const RoomRegistry::Room* room = rooms_.Find(score->room_number);
  if (room == nullptr || !room->members.contains(conn)) return;
  accounts_.RecordHoleScore(session.key.UserID, score->room_number, score->game_level, score->club,
                            score->course, score->hole, score->strokes);
}

void ServiceCore::HandleBallTransfer(int32_t conn, const Session& session,
                                     std::span<const uint8_t> body) {
  const std::optional<TBallTransfer> transfer = DecodeBallTransfer(body);
  if (!transfer || transfer->kind > TRANSFER_POWER_BALL) return;
  const RoomRegistry::Room* room = rooms_.RoomOf(conn);
  const std::string user_id = NormalizeUserId(transfer->other.UserID);
  if (room == nullptr || user_id.empty() || !room->ever_players.contains(user_id)) return;
  // The winner's own game takes the commission from settlement winnings; the books do the same.
  int64_t booked = transfer->amount;
  if (transfer->kind == TRANSFER_SETTLEMENT && transfer->amount > 1 &&
      settings_.commission_percent > 0) {
    booked -= std::max<int64_t>(1, int64_t{transfer->amount} * settings_.commission_percent / 100);
  }
  if (accounts_.AddBalls(user_id, booked)) {
    accounts_.RecordBallTransfer(session.key.UserID, user_id, transfer->kind, transfer->amount,
                                 booked);
    SendMyInfoTo(user_id);
  }
}

}  // namespace wz
