#include "client/core/game_bodies.h"

#include "platform/base/byte_codec.h"

namespace wz {
namespace link {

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
  transfer.UserID = in.Chars(GameResultBody::kIdWidth);
  transfer.Amount = in.I32();
  transfer.Kind = in.U8();
  if (!in.Ok() || transfer.UserID.empty() || transfer.Kind >= kBallTransferKinds) {
    return std::nullopt;
  }
  return transfer;
}

}  // namespace link

}  // namespace wz
