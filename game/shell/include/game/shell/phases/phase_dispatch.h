#pragma once

#include "game/shell/phases/phase.h"

namespace wz::game {

// The phase of a game state. A state that names no phase (only a broken record could hold one)
// gets a phase that does nothing.
const Phase& PhaseOf(GameState state);

// Hands the game over to the phase of `next`.
void EnterPhase(GameInstance& instance, ShellServices& services, GameState next);

// The timed steps of the current phase, once per frame.
void RunFrameFlow(GameInstance& instance, ShellServices& services);

}  // namespace wz::game
