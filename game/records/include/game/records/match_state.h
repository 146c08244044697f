#pragma once

#include <array>
#include <cstdint>

#include "engine/math/vector3.h"
#include "game/records/game_limits.h"
#include "game/records/game_phase.h"

namespace wz::game {

// The shared state of the round; every game of the room keeps an equal copy.
struct MatchState {
  GameState game_state = STATE_STARTUP;
  uint8_t team_play = 0;  // players 0 and 1 against 2 and 3
  int32_t player_count = 0;
  int32_t current_hole = 0;
  int32_t current_player = 0;
  int32_t nearest_winner = -1;  // -1 none
  int32_t longest_winner = -1;  // -1 none
  int32_t master = 0;           // the game that runs the turn control
  int32_t shot_counter = 0;     // shots completed on this hole by all players together
  int32_t pot = 0;              // balls left by leaving players
  Vector3 pin;
  Vector3 green_point;
  std::array<uint8_t, 2> team_order = {};  // per team, the player who played its last shot
  std::array<uint8_t, kMaxPlayers> tee_order = {};  // playing position to player number
  int32_t players_at_start = 0;
  uint8_t next_hole_sent = 0;
  uint8_t hole_over = 0;
  uint8_t first_turn = 0;

  friend bool operator==(const MatchState&, const MatchState&) = default;
};

}  // namespace wz::game
