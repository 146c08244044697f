#pragma once

#include <cstdint>

#include "protocol/link/player_limits.h"

namespace wz::game {

inline constexpr int32_t kClubCount = 14;
inline constexpr int32_t kPutter = 13;
// The highest lie difficulty: 7 is the green.
inline constexpr uint8_t kMaxLieDifficulty = 7;

}  // namespace wz::game
