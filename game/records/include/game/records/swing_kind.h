#pragma once

#include <array>
#include <cstdint>

#include "game/records/game_limits.h"

namespace wz::game {

// How the golfer swings; picks the swing animation and its impact frame.
using SwingKind = int32_t;
inline constexpr SwingKind SWING_DRIVER = 0;  // "D"
inline constexpr SwingKind SWING_IRON = 1;    // "I"
inline constexpr SwingKind SWING_LOFT = 2;    // "L"
inline constexpr SwingKind SWING_MISSED = 3;  // "S", a missed swing
inline constexpr SwingKind SWING_PUTT = 4;    // "P"
inline constexpr int32_t kSwingKindCount = 5;

// The swing of each club: woods drive, clubs 4-10 are irons, the wedges loft, the putter putts.
inline constexpr std::array<SwingKind, kClubCount> kClubSwingKinds = {
    SWING_DRIVER, SWING_DRIVER, SWING_DRIVER, SWING_DRIVER, SWING_IRON, SWING_IRON, SWING_IRON,
    SWING_IRON,   SWING_IRON,   SWING_IRON,   SWING_IRON,   SWING_LOFT, SWING_LOFT, SWING_PUTT};
static_assert(kClubSwingKinds.size() == kClubCount);

}  // namespace wz::game
