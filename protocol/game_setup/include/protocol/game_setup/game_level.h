#pragma once

#include <concepts>
#include <cstdint>

namespace wz {

// The level a room plays at. Records and Start.ini carry it as its number.
enum class GameLevel : uint8_t {
  kHard = 0,
  kEasy = 1,
  // Guide pictures and a forgiving swing; no bets, prizes or reported results.
  kBeginner = 2,
};
inline constexpr uint8_t kGameLevelCount = 3;

constexpr uint8_t LevelNumber(GameLevel level) { return static_cast<uint8_t>(level); }

// A level number as a record holds it is that level.
template <std::integral Number>
constexpr bool operator==(Number number, GameLevel level) {
  return static_cast<int64_t>(number) == static_cast<int64_t>(level);
}

}  // namespace wz
