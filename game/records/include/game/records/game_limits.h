#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/base/char_field.h"

namespace wz {

// A room plays with up to four players; an observer's game has the number 10 and no slot.
inline constexpr int32_t kMaxPlayers = 4;
inline constexpr int32_t kObserverNumber = 10;
// Hole numbers index the per-hole tables directly.
inline constexpr int32_t kHoleCount = 18;
inline constexpr int32_t kClubCount = 14;
inline constexpr int32_t kPutter = 13;
// The highest lie difficulty: 7 is the green.
inline constexpr uint8_t kMaxLieDifficulty = 7;

// A player ID: at most 12 characters and a NUL.
inline constexpr size_t kPlayerIdBytes = 13;
using PlayerId = CharField<kPlayerIdBytes>;

}  // namespace wz
