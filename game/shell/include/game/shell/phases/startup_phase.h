#pragma once

#include "game/shell/phases/phase.h"

namespace wz::game {

// Start-up: the loading picture, the game information, the HUD pictures and the new game; then
// the first hole loads.
extern const Phase kStartupPhase;

void RunStartupPhase(GameInstance& instance, ShellServices& services);

}  // namespace wz::game
