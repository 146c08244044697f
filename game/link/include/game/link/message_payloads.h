#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/link/game_message_codes.h"
#include "game/records/ball_transfer_kind.h"
#include "game/records/game_limits.h"
#include "game/records/shot_record.h"
#include "game/records/wind_and_pin.h"
#include "game/records/game_result.h"

namespace wz {

// Payloads as the game builds them: the code, the body and, unless said otherwise, a spare 0.

// The code and the spare byte (L = 5): give vote, observer list.
std::vector<uint8_t> CodeOnlyPayload(GameMessageCode code);
// The code and a player number, no spare byte (L = 5): ready, next hole, time-out.
std::vector<uint8_t> PlayerNumberPayload(GameMessageCode code, uint8_t player_number);
// The code, the text, its NUL and the spare byte (L = text length + 6): chat and notices.
std::vector<uint8_t> TextPayload(GameMessageCode code, std::string_view text);
// The code, the shot record and the spare byte (L = 107): turn, aim, shot, ball stopped.
std::vector<uint8_t> ShotPayload(GameMessageCode code, const ShotRecord& shot,
                                 uint8_t spare_byte = 0);
std::vector<uint8_t> PinPayload(const PinRecord& pin);
std::vector<uint8_t> WindPayload(const WindState& wind);
std::vector<uint8_t> HoleScorePayload(uint8_t hole, uint8_t strokes);
std::vector<uint8_t> SnapshotPayload(std::span<const uint8_t> snapshot);
// The 15 chat lines, newest first, each cut to 80 bytes and NUL-filled to 81.
std::vector<uint8_t> ChatReportPayload(std::span<const std::string> lines);
std::vector<uint8_t> BallTransferPayload(const PlayerId& id, int32_t amount, uint8_t kind);
std::vector<uint8_t> GameEndPayload();
// Players at the start, then four entries of ID, present flag and total strokes (L = 70).
std::vector<uint8_t> ResultPayload(const GameResult& result);

// Readers of the bodies that arrive (the body is the payload after the code). Each refuses a body
// shorter than its record and a value outside its table.

// A player number 0..3.
std::optional<uint8_t> ReadPlayerNumberBody(std::span<const uint8_t> body);
// The text up to its NUL, or to the end of the body without one.
std::string_view ReadTextBody(std::span<const uint8_t> body);

// The client's records of the codes it answers itself.
struct HoleScoreBody {
  uint8_t hole = 0;
  uint8_t strokes = 0;
  friend bool operator==(const HoleScoreBody&, const HoleScoreBody&) = default;
};
std::optional<HoleScoreBody> ReadHoleScoreBody(std::span<const uint8_t> body);

struct BallTransferBody {
  PlayerId id = {};
  int32_t amount = 0;
  uint8_t kind = 0;
  friend bool operator==(const BallTransferBody&, const BallTransferBody&) = default;
};
std::optional<BallTransferBody> ReadBallTransferBody(std::span<const uint8_t> body);

std::optional<GameResult> ReadResultBody(std::span<const uint8_t> body);

}  // namespace wz
