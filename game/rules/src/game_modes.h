#pragma once

#include <cstdint>

namespace wz {

// GAMEMODE values.
inline constexpr int32_t kStrokePlay = 0;
inline constexpr int32_t kSkins = 1;
inline constexpr int32_t kVegas = 2;

// GAMELEVEL 2: no bets are settled; the texts explain penalties.
inline constexpr int32_t kBeginnerLevel = 2;

}  // namespace wz
