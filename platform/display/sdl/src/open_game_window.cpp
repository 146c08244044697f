#include "platform/display/open_game_window.h"

#include "sdl_game_window.h"

namespace wz {

std::unique_ptr<GameWindow> OpenGameWindow(const GameWindowOptions& options,
                                           DisplayBackend backend, std::string& error) {
  if (backend == DisplayBackend::kHeadless) return std::make_unique<HeadlessWindow>(options);
  return SdlGameWindow::Open(options, error);
}

}  // namespace wz
