#pragma once

#include <cstdint>
#include <string_view>

namespace wz::game {

// The phase of the game (GameState), with the numbers a snapshot carries. 1, 3 and 9 are never
// used.
enum class GameState : int32_t {
  STATE_STARTUP = 0,
  STATE_LOAD_HOLE = 2,
  STATE_AIM = 4,
  STATE_GAUGE = 5,
  STATE_FLIGHT = 6,
  STATE_BALL_STOPPED = 7,
  STATE_SCORE_CARD = 8,
  STATE_WAIT = 10,
};
using enum GameState;

// Whether a number from outside names a phase.
constexpr bool IsKnownGameState(int32_t value) {
  switch (static_cast<GameState>(value)) {
    case STATE_STARTUP:
    case STATE_LOAD_HOLE:
    case STATE_AIM:
    case STATE_GAUGE:
    case STATE_FLIGHT:
    case STATE_BALL_STOPPED:
    case STATE_SCORE_CARD:
    case STATE_WAIT: return true;
  }
  return false;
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

}  // namespace wz::game
