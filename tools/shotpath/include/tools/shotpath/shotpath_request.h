#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/vector3.h"
#include "game/flight/ball_flight.h"
#include "game/records/shot_record.h"
#include "platform/base/result.h"

namespace wz::tools {

// What `shotpath` was asked: a shot on a hole of an install and the flight inputs that the record
// does not carry. Unset options take the game's values at turn start (see the usage text).
struct ShotpathRequest {
  std::string install;
  int32_t club = 0;
  int32_t hole = 0;
  ShotRecord shot;
  uint8_t shot_spare_byte = 0;  // from a GM_SHOT payload or --rollback-cancel
  std::optional<Vector3> pin;
  int32_t game_level = 0;
  int32_t strokes = 0;
  std::optional<int32_t> par;
  std::optional<Vector3> camera_ball;
  std::optional<Vector3> camera_aim;
  bool help = false;
};

extern const char* const kShotpathUsage;

// The arguments after the program name.
Result<ShotpathRequest> ParseShotpathArguments(std::span<const std::string_view> arguments);

// A shot given in hex: the 102-byte record, or the 107-byte GM_SHOT payload (code, record, spare
// byte), whose spare byte is then returned too.
struct HexShot {
  ShotRecord shot;
  uint8_t spare_byte = 0;
};
Result<HexShot> ParseShotHex(std::string_view hex);

// A vector "X,Y,Z", each part a decimal or a 0x bit pattern of the float.
Result<Vector3> ParseVectorText(std::string_view text);

// The listing: one line per path point, then the result lines.
std::string FormatShotpath(const ShotFlight& flown);

}  // namespace wz::tools
