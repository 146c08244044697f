#include "platform/display/open_game_window.h"

#include "sdl_game_window.h"

namespace wz {

Result<std::unique_ptr<GameWindow>> OpenGameWindow(const GameWindowOptions& options,
                                                   DisplayBackend backend) {
  using Opened = Result<std::unique_ptr<GameWindow>>;
  if (backend == DisplayBackend::kHeadless) {
    return Opened(std::make_unique<HeadlessWindow>(options));
  }
  Result<std::unique_ptr<SdlGameWindow>> sdl = SdlGameWindow::Open(options);
  if (!sdl) return Opened::Failure(sdl.Error());
  return Opened(std::move(sdl.Value()));
}

}  // namespace wz
