#include "game/shell/close_window.h"

namespace wz::game {

void CloseGameWindow(WindowFlags& window, GameWindowControl& control) {
  if (window.game_closing) return;
  window.game_closing = true;
  control.DestroyGameWindow();
}

}  // namespace wz::game
