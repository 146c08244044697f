#pragma once

#include <array>
#include <cstdint>

#include "game/records/game_limits.h"
#include "protocol/link/game_result.h"

namespace wz::game {

// A player who left the running game, kept for the final result.
struct LeftPlayer {
  PlayerId id = {};
  int32_t total_strokes = 0;
};

// What the rules keep besides the player and match records; every game of the room holds an
// equal copy.
struct RulesState {
  // Every player's strokes on the hole at the last settlement check, one less for a prize winner.
  std::array<int16_t, kMaxPlayers> comparison_strokes = {};
  std::array<int32_t, kMaxPlayers> skins_points = {};  // summed over the holes (skins)
  uint8_t putt_given = 0;     // the current putt was conceded; a shot still arriving is ignored
  uint8_t swing_started = 0;  // the shooter started the swing; no more concessions this turn
  // The first ball stop of the turn was applied; a second one or a late shot is ignored.
  uint8_t ball_stop_applied = 0;
  std::array<LeftPlayer, kMaxPlayers> left_players = {};
  int32_t left_count = 0;
};

}  // namespace wz::game
