#pragma once

#include "game/shell/phases/phase.h"

namespace wz::game {

// Waiting for the next game message (normally the next turn): one message a frame, and the box
// that asks the players to wait when none came for a while.
extern const Phase kWaitPhase;

void DrawWaitingBox(const Game& game, GameScreen& screen);

}  // namespace wz::game
