#include "client/core/game/game_reports.h"

#include <algorithm>

namespace wz::client {

TGameResult MakeGameResult(const GameReportContext& context, const GameResult& body) {
  TGameResult result;
  result.sender = context.Own;
  result.room_number = context.RoomNumber;
  result.game_level = context.GameLevel;
  result.club = context.Club;
  result.course = context.Course;
  result.holes_played = context.HolesPlayed;
  result.player_count = body.players_at_start;
  const size_t n = std::min<size_t>(body.players_at_start, kMaxPlayers);
  const auto strokes = [](const ResultEntry& entry) {
    return static_cast<uint16_t>(entry.total_strokes);
  };
  for (size_t i = 0; i < n; ++i) {
    const ResultEntry& entry = body.entries[i];
    TResultEntry& out = result.entries[i];
    out.key.UserID = std::string(FieldText(entry.id));
    out.total_strokes = entry.total_strokes;
    out.left = entry.present == 0 ? 1 : 0;
    if (out.left != 0) {
      out.place = static_cast<uint8_t>(n);
      continue;
    }
    uint8_t better = 0;
    for (size_t j = 0; j < n; ++j) {
      const ResultEntry& other = body.entries[j];
      if (other.present != 0 && strokes(other) < strokes(entry)) ++better;
    }
    out.place = static_cast<uint8_t>(1 + better);
  }
  return result;
}

THoleScore MakeHoleScore(const GameReportContext& context, const HoleScoreBody& score) {
  THoleScore out;
  out.sender = context.Own;
  out.room_number = context.RoomNumber;
  out.game_level = context.GameLevel;
  out.club = context.Club;
  out.course = context.Course;
  out.hole = score.hole;
  out.strokes = score.strokes;
  return out;
}

TBallTransfer MakeBallTransfer(const TUserKey& own, const BallTransferBody& transfer) {
  TBallTransfer out;
  out.sender = own;
  out.other.UserID = std::string(FieldText(transfer.id));
  out.kind = transfer.kind;
  out.amount = transfer.amount;
  return out;
}

}  // namespace wz::client
