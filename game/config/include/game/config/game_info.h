#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/records/swing_kind.h"

namespace wz {

// GameInfo.ini: a 28-byte header (GameInfoHeader), then 64-byte keyed records (GameInfoRecord) to
// the end of the file.
inline constexpr size_t kGameInfoHeaderBytes = 28;
inline constexpr size_t kGameInfoRecordBytes = 64;
inline constexpr std::string_view kGameInfoTitle = "PARKLAND GAME INFO\r\n";

struct GameInfoRecord {
  std::string key;  // at most 15 characters
  int32_t a = 0;
  int32_t b = 0;
  int32_t c = 0;
  int32_t d = 0;
  std::string text;  // at most 31 characters
};

// The frame of each golfer's swing animation at which the ball starts to move, indexed
// [sex][golfer type][swing kind]; 0 where no FRAMECNT record says otherwise.
inline constexpr size_t kSexCount = 2;
inline constexpr size_t kGolferTypes = 8;
using SwingImpactFrames =
    std::array<std::array<std::array<int32_t, kSwingKindCount>, kGolferTypes>, kSexCount>;

// Reads every FRAMECNT record (A sex, B golfer type, C swing kind, D frame) into `frames`; a record
// whose indexes lie outside the table is skipped, and so is a partial record at the end. A file
// without the title is read as one without records. Keys compare within their 16-byte field.
void ParseGameInfo(std::span<const uint8_t> bytes, SwingImpactFrames& frames);

// The file bytes: the title, its NUL, the header's seven spare bytes, then the records.
std::vector<uint8_t> WriteGameInfo(const std::vector<GameInfoRecord>& records);

}  // namespace wz
