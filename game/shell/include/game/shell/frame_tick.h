#pragma once

#include <cstdint>

#include "game/shell/close_window.h"
#include "game/shell/game_instance.h"
#include "game/shell/shell_services.h"

namespace wz::game {

// The cursor shows its next picture after this long.
inline constexpr uint32_t kCursorFrameMs = 125;

// One frame of the game: the current phase's work, then the redraw or the present.
void FrameTick(GameInstance& instance, ShellServices& services);

// Redraws the current phase's whole screen.
void RedrawForState(const Game& game, GameScreen& screen);
// Rebuilds the 3D scene after the display was made again, in the phases that show it.
void ReloadSceneForState(const Game& game, GameScreen& screen);

// Mouse input in back-buffer pixels, handed to the current phase.
void HandleMouseMove(GameInstance& instance, ShellServices& services, uint16_t x, uint16_t y);
void HandleMouseDown(GameInstance& instance, ShellServices& services, uint16_t x, uint16_t y);

}  // namespace wz::game
