#pragma once

#include "game/shell/phases/phase.h"

namespace wz::game {

// The ball is at rest: the ball-stopped screen with its caption for 2000 ms; then the score card
// when the hole is over, else the next turn.
extern const Phase kBallStoppedPhase;

}  // namespace wz::game
