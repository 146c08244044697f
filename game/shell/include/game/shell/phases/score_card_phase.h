#pragma once

#include "game/shell/phases/phase.h"

namespace wz::game {

// The hole's score card for 5000 ms; then the next hole, or after the end hole the game closes.
extern const Phase kScoreCardPhase;

}  // namespace wz::game
