#include "protocol/lobby/report_records.h"

#include "protocol/frame/packet_codes.h"

namespace wz {

std::vector<uint8_t> EncodeGameResult(const TGameResult& result) {
  ByteWriter out(TGameResult::kSize);
  out.I32(PKT_GAME_RESULT);
  WriteUserKey(out, result.sender);
  out.U16(result.room_number).U8(result.game_level).U8(0).U16(result.club).U8(result.course);
  out.U8(result.holes_played).U8(result.player_count);
  for (const TResultEntry& entry : result.entries) {
    WriteUserKey(out, entry.key);
    out.I16(entry.total_strokes).U8(entry.place).U8(entry.left);
  }
  return out.Take();
}

std::optional<TGameResult> DecodeGameResult(std::span<const uint8_t> body) {
  ByteReader in(body);
  in.Skip(4);
  TGameResult result;
  result.sender = ReadUserKey(in);
  result.room_number = in.U16();
  result.game_level = in.U8();
  in.Skip(1);
  result.club = in.U16();
  result.course = in.U8();
  result.holes_played = in.U8();
  result.player_count = in.U8();
  for (TResultEntry& entry : result.entries) {
    entry.key = ReadUserKey(in);
    entry.total_strokes = in.I16();
    entry.place = in.U8();
    entry.left = in.U8();
  }
  if (!in.Ok()) return std::nullopt;
  return result;
}

std::vector<uint8_t> EncodeHoleScore(const THoleScore& score) {
  ByteWriter out(THoleScore::kSize);
  out.I32(PKT_HOLE_SCORE);
  WriteUserKey(out, score.sender);
  out.U16(score.room_number).U8(score.game_level).U16(score.club).U8(score.course);
  out.U8(score.hole).U8(score.strokes);
  return out.Take();
}

std::optional<THoleScore> DecodeHoleScore(std::span<const uint8_t> body) {
  ByteReader in(body);
  in.Skip(4);
  THoleScore score;
  score.sender = ReadUserKey(in);
  score.room_number = in.U16();
  score.game_level = in.U8();
  score.club = in.U16();
  score.course = in.U8();
  score.hole = in.U8();
  score.strokes = in.U8();
  if (!in.Ok()) return std::nullopt;
  return score;
}

std::vector<uint8_t> EncodeBallTransfer(const TBallTransfer& transfer) {
  ByteWriter out(TBallTransfer::kSize);
  out.I32(PKT_BALL_TRANSFER);
  WriteUserKey(out, transfer.sender);
  WriteUserKey(out, transfer.other);
  out.U8(transfer.kind).I32(transfer.amount);
  return out.Take();
}

std::optional<TBallTransfer> DecodeBallTransfer(std::span<const uint8_t> body) {
  ByteReader in(body);
  in.Skip(4);
  TBallTransfer transfer;
  transfer.sender = ReadUserKey(in);
  transfer.other = ReadUserKey(in);
  transfer.kind = in.U8();
  transfer.amount = in.I32();
  if (!in.Ok()) return std::nullopt;
  return transfer;
}

}  // namespace wz
