#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/records/swing_kind.h"

namespace wz::game {

// The frame of each golfer's swing animation at which the ball starts to move, indexed
// [sex][golfer type][swing kind]; 0 where no FRAMECNT record of GameInfo.ini says otherwise.
inline constexpr size_t kSexCount = 2;
inline constexpr size_t kGolferTypes = 8;
using SwingImpactFrames =
    std::array<std::array<std::array<int32_t, kSwingKindCount>, kGolferTypes>, kSexCount>;

// Reads every FRAMECNT record (A sex, B golfer type, C swing kind, D frame) into `frames`; a record
// whose indexes lie outside the table is skipped, and so is a partial record at the end. A file
// without the title is read as one without records.
void ParseGameInfo(std::span<const uint8_t> bytes, SwingImpactFrames& frames);

}  // namespace wz::game
