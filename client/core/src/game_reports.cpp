#include "client/core/game_reports.h"

#include <algorithm>

namespace wz {

std::optional<GameResultBody> ReadGameResultBody(std::span<const uint8_t> body) {
  ByteReader in(body);
  GameResultBody result;
  result.PlayersAtStart = in.U8();
  for (GameResultBody::Entry& entry : result.Entries) {
    entry.UserID = in.Chars(GameResultBody::kIdWidth);
    entry.Present = in.U8();
    entry.TotalStrokes = in.U16();
  }
  if (!in.Ok() || result.PlayersAtStart == 0 || result.PlayersAtStart > kGamePlayers) {
    return std::nullopt;
  }
  return result;
}

std::optional<HoleScoreBody> ReadHoleScoreBody(std::span<const uint8_t> body) {
  ByteReader in(body);
  HoleScoreBody score;
  score.Hole = in.U8();
  score.Strokes = in.U8();
  if (!in.Ok() || score.Hole >= kGameHoles) return std::nullopt;
  return score;
}

std::optional<BallTransferBody> ReadBallTransferBody(std::span<const uint8_t> body) {
  ByteReader in(body);
  BallTransferBody transfer;
  transfer.UserID = in.Chars(TUserKey::kUserIdWidth);
  transfer.Amount = in.I32();
  transfer.Kind = in.U8();
  if (!in.Ok() || transfer.UserID.empty() || transfer.Kind >= kBallTransferKinds) {
    return std::nullopt;
  }
  return transfer;
}

TGameResult MakeGameResult(const GameReportContext& context, const GameResultBody& body) {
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
    const GameResultBody::Entry& entry = body.Entries[i];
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
      const GameResultBody::Entry& other = body.Entries[j];
      if (other.Present != 0 && other.TotalStrokes < entry.TotalStrokes) ++better;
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
  out.hole = score.Hole;
  out.strokes = score.Strokes;
  return out;
}

TBallTransfer MakeBallTransfer(const TUserKey& own, const BallTransferBody& transfer) {
  TBallTransfer out;
  out.sender = own;
  out.other.UserID = transfer.UserID;
  out.kind = transfer.Kind;
  out.amount = transfer.Amount;
  return out;
}

}  // namespace wz
