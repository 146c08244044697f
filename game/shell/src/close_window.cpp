#include "game/shell/close_window.h"

namespace wz {

void CloseGameWindow(WindowFlags& window, GameWindowControl& control) {
  if (window.game_closing) return;
  window.game_closing = true;
  control.DestroyGameWindow();
}

}  // namespace wz
