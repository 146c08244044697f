#pragma once

#include <cstdint>

#include "game/hud/hud_frame.h"
#include "game/hud/hud_hit_areas.h"
#include "game/shell/game_instance.h"
#include "game/shell/shell_services.h"

namespace wz {

// The HUD frame the pointer meets now: the game's state as the aim screen shows it.
HudFrame PointerFrame(const GameInstance& instance, TimeStamp now);

void HandleHover(GameInstance& instance, ShellServices& services, int32_t x, int32_t y);
void HandleClick(GameInstance& instance, ShellServices& services, int32_t x, int32_t y);

// Aims at the course point under a click on the overview map, when it is nearer the pin than the
// ball.
void MapClickToAim(Game& game, ShellServices& services, int32_t x, int32_t y);

}  // namespace wz
