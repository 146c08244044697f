#pragma once

#include "game/shell/game_instance.h"
#include "game/shell/shell_services.h"

namespace wz::game {

// Destroys the game window; from then on no frame runs and no input or message is handled.
void CloseGameWindow(WindowFlags& window, GameWindowControl& control);

}  // namespace wz::game
