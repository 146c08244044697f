#pragma once

#include <cstdint>
#include <string_view>

namespace wz {

// The phase of the game (GameState). 1, 3 and 9 are never used.
using GameState = int32_t;
inline constexpr GameState STATE_STARTUP = 0;
inline constexpr GameState STATE_LOAD_HOLE = 2;
inline constexpr GameState STATE_AIM = 4;
inline constexpr GameState STATE_GAUGE = 5;
inline constexpr GameState STATE_FLIGHT = 6;
inline constexpr GameState STATE_BALL_STOPPED = 7;
inline constexpr GameState STATE_SCORE_CARD = 8;
inline constexpr GameState STATE_WAIT = 10;

constexpr bool IsKnownGameState(int32_t value) {
  return value == STATE_STARTUP || value == STATE_LOAD_HOLE || value == STATE_AIM ||
         value == STATE_GAUGE || value == STATE_FLIGHT || value == STATE_BALL_STOPPED ||
         value == STATE_SCORE_CARD || value == STATE_WAIT;
}

// The phase's name in logs and measurements; "?" for a value that is none of them.
constexpr std::string_view GameStateName(GameState value) {
  switch (value) {
    case STATE_STARTUP: return "startup";
    case STATE_LOAD_HOLE: return "load-hole";
    case STATE_AIM: return "aim";
    case STATE_GAUGE: return "gauge";
    case STATE_FLIGHT: return "flight";
    case STATE_BALL_STOPPED: return "ball-stopped";
    case STATE_SCORE_CARD: return "score-card";
    case STATE_WAIT: return "wait";
    default: return "?";
  }
}

}  // namespace wz
