#pragma once

#include <memory>

#include "platform/base/result.h"
#include "platform/display/display_backend.h"
#include "platform/display/game_window.h"

namespace wz {

// Opens the game's window on the given backend. A failure when the backend cannot open (no video
// device, no renderer): the caller reports it, never falls back.
Result<std::unique_ptr<GameWindow>> OpenGameWindow(const GameWindowOptions& options,
                                                   DisplayBackend backend);

}  // namespace wz
