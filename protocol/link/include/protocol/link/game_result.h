#pragma once

#include <array>
#include <cstdint>

#include "protocol/link/player_limits.h"

namespace wz {

// One line of the final result: a player still in the game, or one who left (not present).
struct ResultEntry {
  PlayerId id = {};
  uint8_t present = 0;
  int16_t total_strokes = 0;  // the low 16 bits

  friend bool operator==(const ResultEntry&, const ResultEntry&) = default;
};

// The final result of a game as GM_RESULT carries it.
struct GameResult {
  uint8_t players_at_start = 0;
  std::array<ResultEntry, kMaxPlayers> entries = {};

  friend bool operator==(const GameResult&, const GameResult&) = default;
};

}  // namespace wz
