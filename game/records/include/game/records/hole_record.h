#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace wz::game {

// The whole content of a hole's Hole.ini.
struct HoleRecord {
  std::array<char, 17> name = {};
  uint16_t length_yards = 0;
  float tee_x = 0.0f;
  float tee_z = 0.0f;
  float aim_x = 0.0f;
  float aim_z = 0.0f;
  float green_x = 0.0f;
  float green_z = 0.0f;
  uint8_t par = 0;

  friend bool operator==(const HoleRecord&, const HoleRecord&) = default;
};

inline constexpr size_t kHoleRecordBytes = 58;
// The most of a Hole.ini file that is read: the record and room to spare, never a huge file.
inline constexpr size_t kMaxHoleFileBytes = 4096;
inline constexpr std::string_view kHoleMagic = "QLH";

namespace hole_offsets {
inline constexpr size_t kMagic = 0;
inline constexpr size_t kName = 4;
inline constexpr size_t kLength = 21;
inline constexpr size_t kTeeX = 23;
inline constexpr size_t kTeeZ = 27;
inline constexpr size_t kAimX = 31;
inline constexpr size_t kAimZ = 35;
inline constexpr size_t kGreenX = 39;
inline constexpr size_t kGreenZ = 43;
inline constexpr size_t kPar = 55;
}  // namespace hole_offsets
static_assert(hole_offsets::kPar + 3 == kHoleRecordBytes);

enum class HoleFileError { kNone, kShort, kBadMagic, kBadCoordinate };

struct HoleParseResult {
  HoleFileError error = HoleFileError::kNone;
  HoleRecord record;
};

// Reads a hole record from the file's bytes. The magic is compared as text, so "QLH" followed by
// anything but NUL is refused; a file shorter than the record and a coordinate that is not finite
// are refused too. Bytes 47-54 and 56-57 are never read.
HoleParseResult ParseHoleRecord(std::span<const uint8_t> bytes);

// The file bytes of a record: the magic with its NUL, the fields, 0 in the bytes never read.
std::vector<uint8_t> WriteHoleRecord(const HoleRecord& record);

}  // namespace wz::game
