#pragma once

#include <array>
#include <cstdint>

#include "engine/math/vector3.h"
#include "game/records/game_limits.h"

namespace wz::game {

// One player slot. Only the first `player count` slots are in use.
struct PlayerState {
  int32_t balls = 0;  // the player's ball money
  uint8_t golfer_type = 0;
  uint8_t colour = 0;  // colour index; in team play the team number
  uint8_t level = 0;
  uint8_t sex = 0;  // 1 woman, 0 man
  PlayerId id = {};
  int16_t strokes_this_hole = 0;
  int32_t score_against_par = 0;  // sum over finished holes of (strokes - par)
  int32_t total_strokes = 0;      // sum of strokes over finished holes
  Vector3 ball;
  uint8_t last_club = 0;
  int32_t ready = 0;  // the player's game has entered the aim state on this hole
  uint8_t lie = 0;
  uint8_t previous_lie = 0;
  int32_t holed = 0;
  Vector3 ground_normal;
  std::array<uint8_t, kHoleCount> strokes_per_hole = {};
  uint8_t time_outs = 0;
  uint8_t give_vote = 0;
  int32_t won_this_hole = 0;  // balls won in the current hole's settlement; not shared

  friend bool operator==(const PlayerState&, const PlayerState&) = default;
};

using PlayerSlots = std::array<PlayerState, kMaxPlayers>;

}  // namespace wz::game
