#pragma once

#include <concepts>
#include <cstdint>

namespace wz {

// How a game is scored and settled. Records and Start.ini carry it as its number.
enum class GameMode : uint8_t {
  kStrokePlay = 0,
  kSkins = 1,  // skins match play
  kVegas = 2,  // Vegas match play
};
inline constexpr uint8_t kGameModeCount = 3;

constexpr uint8_t ModeNumber(GameMode mode) { return static_cast<uint8_t>(mode); }

// A mode number as a record holds it is that mode.
template <std::integral Number>
constexpr bool operator==(Number number, GameMode mode) {
  return static_cast<int64_t>(number) == static_cast<int64_t>(mode);
}

}  // namespace wz
