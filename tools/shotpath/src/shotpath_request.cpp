#include "tools/shotpath/shotpath_request.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "engine/geometry/surface_kind.h"
#include "platform/base/byte_codec.h"
#include "protocol/link/game_message_codes.h"
#include "protocol/start_ini/start_settings.h"

namespace wz::tools {

const char* const kShotpathUsage =
    "usage: shotpath INSTALL CLUB HOLE SHOTRECORD_HEX [--pin X,Y,Z] [--level N] [--strokes N]\n"
    "                [--par N] [--rollback-cancel] [--camera-ball X,Y,Z] [--camera-aim X,Y,Z]\n"
    "Prints the ball path of a shot on a hole of an install as the game computes it.\n"
    "  CLUB 0..99, HOLE 0..17: the hole, loaded as the game loads it.\n"
    "  SHOTRECORD_HEX: the 102-byte shot record in hex, or the 107-byte GM_SHOT payload\n"
    "    (code, record, spare byte); the payload's spare byte cancels the roll-back.\n"
    "  --pin: the pin (default: the hole's green point on the ground).\n"
    "  --level: the game level 0..2 (default 0). --strokes: the shooter's strokes on the\n"
    "    hole before the shot, 0..255 (default 0). --par: 1..255 (default: the hole's par).\n"
    "  --rollback-cancel: the shooter cancelled the roll-back.\n"
    "  --camera-ball, --camera-aim: the camera at turn start, which turns the trees (default: the\n"
    "    record's ball and aim point).\n"
    "  Vectors are decimals or 0x bit patterns of the floats, e.g. 0x42c80000,1.5,-3.\n"
    "Output: one line per path point, INDEX X Y Z as bit patterns, then as decimals, surface,\n"
    "bounce and impact flags and the impact letter (- none); then last_index, lie, ball, holed\n"
    "and stroke_cap.\n";

namespace {

constexpr size_t kPayloadCodeBytes = 4;

// Texts joined by appending: GCC 12 warns wrongly (-Wrestrict) on literal + string at -O3.
std::string Join(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) text.append(part);
  return text;
}
constexpr size_t kShotPayloadBytes = kPayloadCodeBytes + kShotRecordBytes + 1;

Result<int32_t> ParseInteger(std::string_view what, std::string_view text, int32_t low,
                             int32_t high) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return Result<int32_t>::Failure(Join({what, " must be a whole number from ",
                                          std::to_string(low), " to ", std::to_string(high),
                                          ", not \"", text, "\""}));
  }
  return value;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<float> ParseFloatPart(std::string_view text) {
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    const std::string_view digits = text.substr(2);
    if (digits.size() > 8) return std::nullopt;
    uint32_t bits = 0;
    for (const char c : digits) {
      const int d = HexDigit(c);
      if (d < 0) return std::nullopt;
      bits = bits << 4 | static_cast<uint32_t>(d);
    }
    return std::bit_cast<float>(bits);
  }
  if (text.empty()) return std::nullopt;
  const std::string copy(text);
  char* end = nullptr;
  const float value = std::strtof(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string Bits(float value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08" PRIx32, std::bit_cast<uint32_t>(value));
  return text;
}

std::string Decimal(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

}  // namespace

Result<Vector3> ParseVectorText(std::string_view text) {
  std::array<float, 3> parts = {};
  std::string_view rest = text;
  for (size_t i = 0; i < parts.size(); ++i) {
    const size_t comma = rest.find(',');
    const bool last = i + 1 == parts.size();
    if (last != (comma == std::string_view::npos)) {
      return Result<Vector3>::Failure(Join({"\"", text, "\" is not three numbers X,Y,Z"}));
    }
    const std::string_view part = last ? rest : rest.substr(0, comma);
    const std::optional<float> value = ParseFloatPart(part);
    if (!value) {
      return Result<Vector3>::Failure(Join({"\"", part, "\" in \"", text,
                                            "\" is neither a finite decimal nor a 0x bit pattern"}));
    }
    parts[i] = *value;
    if (!last) rest = rest.substr(comma + 1);
  }
  return Vector3(parts[0], parts[1], parts[2]);
}

Result<HexShot> ParseShotHex(std::string_view hex) {
  if (hex.size() != 2 * kShotRecordBytes && hex.size() != 2 * kShotPayloadBytes) {
    return Result<HexShot>::Failure(Join(
        {"the shot must be ", std::to_string(2 * kShotRecordBytes), " hex digits (the ",
         std::to_string(kShotRecordBytes), "-byte record) or ",
         std::to_string(2 * kShotPayloadBytes), " (the ", std::to_string(kShotPayloadBytes),
         "-byte GM_SHOT payload), not ", std::to_string(hex.size())}));
  }
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexDigit(hex[i]);
    const int low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) {
      return Result<HexShot>::Failure(Join({"the shot holds a character that is no hex digit at ",
                                            std::to_string(high < 0 ? i : i + 1)}));
    }
    bytes.push_back(static_cast<uint8_t>(high << 4 | low));
  }
  std::span<const uint8_t> record = bytes;
  HexShot parsed;
  if (bytes.size() == kShotPayloadBytes) {
    ByteReader reader(bytes);
    const int32_t code = reader.I32();
    if (code != GM_SHOT) {
      return Result<HexShot>::Failure(Join({"the payload's code is ", std::to_string(code),
                                            ", not GM_SHOT (", std::to_string(GM_SHOT), ")"}));
    }
    record = record.subspan(kPayloadCodeBytes, kShotRecordBytes);
    parsed.spare_byte = bytes.back();
  }
  const std::optional<ShotRecord> shot = DecodeShotRecord(record);
  if (!shot || shot->lie >= kSurfaceKindCount || shot->start_lie >= kSurfaceKindCount) {
    return Result<HexShot>::Failure(
        "the shot record is not one a game would play (a field outside its table or a float "
        "that is not finite)");
  }
  parsed.shot = *shot;
  return parsed;
}

Result<ShotpathRequest> ParseShotpathArguments(std::span<const std::string_view> arguments) {
  using Failed = Result<ShotpathRequest>;
  ShotpathRequest request;
  std::vector<std::string_view> positional;
  bool rollback_cancel = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      request.help = true;
      return request;
    }
    if (argument == "--rollback-cancel") {
      rollback_cancel = true;
      continue;
    }
    if (!argument.starts_with("--")) {
      positional.push_back(argument);
      continue;
    }
    if (i + 1 == arguments.size()) return Failed::Failure(Join({argument, " needs a value"}));
    const std::string_view value = arguments[++i];
    if (argument == "--pin" || argument == "--camera-ball" || argument == "--camera-aim") {
      Result<Vector3> vector = ParseVectorText(value);
      if (!vector) return Failed::Failure(Join({argument, ": ", vector.Error()}));
      (argument == "--pin"           ? request.pin
       : argument == "--camera-ball" ? request.camera_ball
                                     : request.camera_aim) = *vector;
    } else if (argument == "--level" || argument == "--strokes" || argument == "--par") {
      const int32_t low = argument == "--par" ? 1 : 0;
      const int32_t high = argument == "--level" ? kGameLevelCount - 1 : 255;
      Result<int32_t> number = ParseInteger(argument, value, low, high);
      if (!number) return Failed::Failure(number.Error());
      if (argument == "--level") request.game_level = *number;
      if (argument == "--strokes") request.strokes = *number;
      if (argument == "--par") request.par = *number;
    } else {
      return Failed::Failure(Join({"unknown option ", argument}));
    }
  }
  if (positional.size() != 4) {
    return Failed::Failure(Join({"expected INSTALL CLUB HOLE SHOTRECORD_HEX, got ",
                                 std::to_string(positional.size()), " arguments"}));
  }
  request.install = std::string(positional[0]);
  Result<int32_t> club = ParseInteger("CLUB", positional[1], 0, 99);
  if (!club) return Failed::Failure(club.Error());
  Result<int32_t> hole = ParseInteger("HOLE", positional[2], 0, kHoleCount - 1);
  if (!hole) return Failed::Failure(hole.Error());
  Result<HexShot> shot = ParseShotHex(positional[3]);
  if (!shot) return Failed::Failure(shot.Error());
  request.club = *club;
  request.hole = *hole;
  request.shot = shot->shot;
  request.shot_spare_byte = rollback_cancel ? 1 : shot->spare_byte;
  return request;
}

std::string FormatShotpath(const ShotFlight& flown) {
  std::string out;
  const int32_t last = std::min(flown.path.last_index, kTrajectoryPoints - 1);
  for (int32_t i = 0; i <= last; ++i) {
    const TrajectoryPoint& p = flown.path.points[static_cast<size_t>(i)];
    const Vector3& v = p.position;
    char letter[2] = {p.impact_letter != 0 ? static_cast<char>(p.impact_letter) : '-', 0};
    out += Join({std::to_string(i), " ", Bits(v.x), " ", Bits(v.y), " ", Bits(v.z), " ",
                 Decimal(v.x), " ", Decimal(v.y), " ", Decimal(v.z), " surface ",
                 std::to_string(p.surface), " bounce ", std::to_string(p.bounce), " impact ",
                 std::to_string(p.impact), " letter ", letter, "\n"});
  }
  const FlightResult& r = flown.result;
  out += Join({"last_index ", std::to_string(flown.path.last_index), "\n"});
  out += Join({"lie ", std::to_string(r.lie), "\n"});
  out += Join({"ball ", Bits(r.ball.x), " ", Bits(r.ball.y), " ", Bits(r.ball.z), "\n"});
  out += Join({"holed ", std::to_string(r.holed), "\n"});
  out += Join({"stroke_cap ", std::to_string(r.gave_up), "\n"});
  return out;
}

}  // namespace wz::tools
