#include "protocol/link/message_payloads.h"

#include <algorithm>
#include <array>

#include "platform/base/byte_codec.h"
#include "protocol/link/ball_transfer_kind.h"

namespace wz {

namespace {

std::vector<uint8_t> Begin(GameMessageCode code) { return ByteWriter().I32(code).Take(); }

void Append(std::vector<uint8_t>& payload, std::span<const uint8_t> bytes) {
  payload.insert(payload.end(), bytes.begin(), bytes.end());
}

// The code, the text and its NUL. A text ends at its first NUL on the wire, so one inside it would
// cut it anyway.
std::vector<uint8_t> CodeAndText(GameMessageCode code, std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::vector<uint8_t> payload = Begin(code);
  Append(payload, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  payload.push_back(0);
  return payload;
}

}  // namespace

std::vector<uint8_t> RecordPayload(GameMessageCode code, std::span<const uint8_t> record,
                                   uint8_t spare_byte) {
  std::vector<uint8_t> payload = Begin(code);
  Append(payload, record);
  payload.push_back(spare_byte);
  return payload;
}

std::vector<uint8_t> CodeOnlyPayload(GameMessageCode code) {
  std::vector<uint8_t> payload = Begin(code);
  payload.push_back(0);
  return payload;
}

std::vector<uint8_t> PlayerNumberPayload(GameMessageCode code, uint8_t player_number) {
  std::vector<uint8_t> payload = Begin(code);
  payload.push_back(player_number);
  return payload;
}

std::vector<uint8_t> TextPayload(GameMessageCode code, std::string_view text) {
  std::vector<uint8_t> payload = CodeAndText(code, text);
  payload.push_back(0);
  return payload;
}

std::vector<uint8_t> HoleScorePayload(uint8_t hole, uint8_t strokes) {
  std::vector<uint8_t> payload = Begin(GM_HOLE_SCORE);
  payload.push_back(hole);
  payload.push_back(strokes);
  payload.push_back(0);
  return payload;
}

std::vector<uint8_t> ChatReportPayload(std::span<const std::string> lines) {
  std::vector<uint8_t> payload = Begin(GM_CHAT_REPORT);
  for (size_t i = 0; i < kChatReportLines; ++i) {
    std::array<uint8_t, kChatReportLineBytes> field{};
    if (i < lines.size()) {
      const size_t n = std::min(lines[i].size(), kChatReportLineBytes - 1);
      std::copy_n(lines[i].begin(), n, field.begin());
    }
    Append(payload, field);
  }
  payload.push_back(0);
  return payload;
}

std::vector<uint8_t> BallTransferPayload(const PlayerId& id, int32_t amount, uint8_t kind) {
  ByteWriter writer;
  writer.I32(GM_BALL_TRANSFER);
  // The ID is sent NUL-filled behind its text.
  WriteCharField(writer, MakeField<kPlayerIdBytes>(FieldText(id)));
  writer.I32(amount).U8(kind).U8(0);
  return writer.Take();
}

std::vector<uint8_t> GameEndPayload() {
  static constexpr char kText[] = "GameEnd";
  std::vector<uint8_t> payload = Begin(GM_GAME_END);
  Append(payload, {reinterpret_cast<const uint8_t*>(kText), sizeof kText});
  payload.push_back(0);
  return payload;
}

std::vector<uint8_t> ResultPayload(const GameResult& result) {
  ByteWriter writer;
  writer.I32(GM_RESULT).U8(result.players_at_start);
  for (const ResultEntry& entry : result.entries) {
    WriteCharField(writer, entry.id);
    writer.U8(entry.present).U16(static_cast<uint16_t>(entry.total_strokes));
  }
  writer.U8(0);
  return writer.Take();
}

std::vector<uint8_t> ClientNoticePayload(bool sound, std::string_view text) {
  return CodeAndText(sound ? GM_NOTICE_SOUND : GM_NOTICE, text);
}

std::optional<GameResult> ReadResultBody(std::span<const uint8_t> body) {
  ByteReader reader(body);
  GameResult result;
  result.players_at_start = reader.U8();
  for (ResultEntry& entry : result.entries) {
    entry.id = ReadCharField<kPlayerIdBytes>(reader);
    entry.present = reader.U8();
    entry.total_strokes = reader.I16();
  }
  if (!reader.Ok() || result.players_at_start == 0 || result.players_at_start > kMaxPlayers) {
    return std::nullopt;
  }
  return result;
}

std::optional<uint8_t> ReadPlayerNumberBody(std::span<const uint8_t> body) {
  if (body.empty() || body[0] >= kMaxPlayers) return std::nullopt;
  return body[0];
}

std::string_view ReadTextBody(std::span<const uint8_t> body) {
  const auto end = std::find(body.begin(), body.end(), uint8_t{0});
  return {reinterpret_cast<const char*>(body.data()), static_cast<size_t>(end - body.begin())};
}

std::optional<HoleScoreBody> ReadHoleScoreBody(std::span<const uint8_t> body) {
  if (body.size() < kHoleScoreBodyBytes || body[0] >= kHoleCount) return std::nullopt;
  return HoleScoreBody{body[0], body[1]};
}

std::optional<BallTransferBody> ReadBallTransferBody(std::span<const uint8_t> body) {
  ByteReader reader(body);
  BallTransferBody transfer;
  transfer.id = ReadCharField<kPlayerIdBytes>(reader);
  transfer.amount = reader.I32();
  transfer.kind = reader.U8();
  if (!reader.Ok() || FieldText(transfer.id).empty() || transfer.kind >= kBallTransferKindCount) {
    return std::nullopt;
  }
  return transfer;
}

std::optional<std::vector<std::string>> ReadChatReportBody(std::span<const uint8_t> body) {
  ByteReader reader(body);
  std::vector<std::string> lines;
  for (size_t i = 0; i < kChatReportLines; ++i) lines.push_back(reader.Chars(kChatReportLineBytes));
  if (!reader.Ok()) return std::nullopt;
  return lines;
}

}  // namespace wz
