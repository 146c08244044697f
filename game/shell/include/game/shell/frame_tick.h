#pragma once

#include <cstdint>

#include "game/shell/game_instance.h"
#include "game/shell/shell_services.h"

namespace wz {

// One frame of the game: the work of the current state, then the redraw or the present.
void FrameTick(GameInstance& instance, ShellServices& services);

// Start-up: game information, HUD pictures and the new game; then the first hole loads.
void RunStartupPhase(GameInstance& instance, ShellServices& services);

// Loads the current hole; the master then begins its first turn. A hole that cannot be loaded
// ends the game rather than play on the previous hole's data.
void RunLoadHolePhase(GameInstance& instance, ShellServices& services);

// The turn's message came back: every game prepares the turn and reports itself ready.
void EnterAimState(GameInstance& instance, ShellServices& services);

void RedrawForState(const Game& game, GameScreen& screen);
void ReloadSceneForState(const Game& game, GameScreen& screen);

// Mouse input in back-buffer pixels.
void HandleMouseMove(GameInstance& instance, ShellServices& services, uint16_t x, uint16_t y);
void HandleMouseDown(GameInstance& instance, ShellServices& services, uint16_t x, uint16_t y);

// Destroys the game window; from then on no frame runs and no input or message is handled.
void CloseGameWindow(WindowFlags& window, GameWindowControl& control);

}  // namespace wz
