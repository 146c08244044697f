#include "client/core/game_reports.h"

#include <algorithm>

namespace wz {

TGameResult MakeGameResult(const GameReportContext& context, const link::GameResultBody& body) {
  TGameResult result;
  result.sender = context.Own;
  result.room_number = context.RoomNumber;
  result.game_level = context.GameLevel;
  result.club = context.Club;
  result.course = context.Course;
  result.holes_played = context.HolesPlayed;
  result.player_count = body.PlayersAtStart;
  const size_t n = std::min<size_t>(body.PlayersAtStart, kGamePlayers);
  for (size_t i = 0; i < n; ++i) {
    const link::GameResultBody::Entry& entry = body.Entries[i];
    TResultEntry& out = result.entries[i];
    out.key.UserID = entry.UserID;
    out.total_strokes = static_cast<int16_t>(entry.TotalStrokes);
    out.left = entry.Present == 0 ? 1 : 0;
    if (out.left != 0) {
      out.place = static_cast<uint8_t>(n);
      continue;
    }
    uint8_t better = 0;
    for (size_t j = 0; j < n; ++j) {
      const link::GameResultBody::Entry& other = body.Entries[j];
      if (other.Present != 0 && other.TotalStrokes < entry.TotalStrokes) ++better;
    }
    out.place = static_cast<uint8_t>(1 + better);
  }
  return result;
}

THoleScore MakeHoleScore(const GameReportContext& context, const link::HoleScoreBody& score) {
  THoleScore out;
  out.sender = context.Own;
  out.room_number = context.RoomNumber;
  out.game_level = context.GameLevel;
  out.club = context.Club;
  out.course = context.Course;
  out.hole = score.Hole;
  out.strokes = score.Strokes;
  return out;
}

TBallTransfer MakeBallTransfer(const TUserKey& own, const link::BallTransferBody& transfer) {
  TBallTransfer out;
  out.sender = own;
  out.other.UserID = transfer.UserID;
  out.kind = transfer.Kind;
  out.amount = transfer.Amount;
  return out;
}

}  // namespace wz
