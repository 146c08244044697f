#pragma once

#include <cstdint>
#include <string>

#include "game/shell/phases/phase.h"

namespace wz::game {

// The current hole loads behind the loading picture; the master then begins its first turn and
// every game waits for it.
extern const Phase kLoadHolePhase;

// Loads the current hole; the master then begins its first turn. A hole that cannot be loaded
// ends the game rather than play on the previous hole's data.
void RunLoadHolePhase(GameInstance& instance, ShellServices& services);

// Why the hole's Hole.ini could not be read: its name and the reason, in English.
std::string HoleFileFailure(const InstallPaths& files, int32_t club, int32_t hole);

}  // namespace wz::game
