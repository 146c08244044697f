#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/link/game_message_codes.h"
#include "protocol/link/game_result.h"
#include "protocol/link/player_limits.h"

namespace wz {

// Payloads as the game builds them: the code, the body and, unless said otherwise, a spare 0.

// The code, a record's bytes and the spare byte (turn, aim, shot, ball stopped, pin, wind and the
// snapshot carry the game's records this way).
std::vector<uint8_t> RecordPayload(GameMessageCode code, std::span<const uint8_t> record,
                                   uint8_t spare_byte = 0);
// The code and the spare byte (L = 5): give vote, observer list.
std::vector<uint8_t> CodeOnlyPayload(GameMessageCode code);
// The code and a player number, no spare byte (L = 5): ready, next hole, time-out.
std::vector<uint8_t> PlayerNumberPayload(GameMessageCode code, uint8_t player_number);
// The code, the text, its NUL and the spare byte (L = text length + 6): chat and notices.
std::vector<uint8_t> TextPayload(GameMessageCode code, std::string_view text);
std::vector<uint8_t> HoleScorePayload(uint8_t hole, uint8_t strokes);
// The 15 chat lines, newest first, each cut to 80 bytes and NUL-filled to 81.
std::vector<uint8_t> ChatReportPayload(std::span<const std::string> lines);
std::vector<uint8_t> BallTransferPayload(const PlayerId& id, int32_t amount, uint8_t kind);
std::vector<uint8_t> GameEndPayload();
// Players at the start, then four entries of ID, present flag and total strokes (L = 70).
std::vector<uint8_t> ResultPayload(const GameResult& result);

// The client's notice into its own game: the code (GM_NOTICE_SOUND with sound, else GM_NOTICE),
// the text up to its first NUL and a NUL, without the game's spare byte (L = text length + 5).
std::vector<uint8_t> ClientNoticePayload(bool sound, std::string_view text);

// Readers of the bodies that arrive (the body is the payload after the code). Each refuses a body
// shorter than its record and a value outside its table.

// A player number 0..3.
std::optional<uint8_t> ReadPlayerNumberBody(std::span<const uint8_t> body);
// The text up to its NUL, or to the end of the body without one.
std::string_view ReadTextBody(std::span<const uint8_t> body);

// The bodies of the codes the client answers itself.
struct HoleScoreBody {
  uint8_t hole = 0;
  uint8_t strokes = 0;
  friend bool operator==(const HoleScoreBody&, const HoleScoreBody&) = default;
};
// Empty when the body is short or the hole is not one of a course's 18.
std::optional<HoleScoreBody> ReadHoleScoreBody(std::span<const uint8_t> body);

struct BallTransferBody {
  PlayerId id = {};
  int32_t amount = 0;  // + credit, - debit
  uint8_t kind = 0;    // BallTransferKind
  friend bool operator==(const BallTransferBody&, const BallTransferBody&) = default;
};
// Empty when the body is short, the ID is empty or the kind is unknown.
std::optional<BallTransferBody> ReadBallTransferBody(std::span<const uint8_t> body);

// Empty when the body is short or names no players or more than four.
std::optional<GameResult> ReadResultBody(std::span<const uint8_t> body);

// The 15 chat lines, each read up to its NUL within its 81 bytes; empty when the body is short.
std::optional<std::vector<std::string>> ReadChatReportBody(std::span<const uint8_t> body);

}  // namespace wz
