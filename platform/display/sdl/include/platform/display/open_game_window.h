#pragma once

#include <memory>
#include <string>

#include "platform/display/display_backend.h"
#include "platform/display/game_window.h"

namespace wz {

// Opens the game's window on the given backend. Empty pointer and a message in `error` when the
// backend cannot open (no video device, no renderer): the caller reports it, never falls back.
std::unique_ptr<GameWindow> OpenGameWindow(const GameWindowOptions& options,
                                           DisplayBackend backend, std::string& error);

}  // namespace wz
