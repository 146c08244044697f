#include "winlink_game_link.h"

#include "platform/net/program_start.h"

namespace wz {

bool WinlinkGameLink::StartGame(std::string& error) {
  return StartDetachedProgram(install_root_ / "WZGame", {}, install_root_, error);
}

bool WinlinkGameLink::FindGameWindow() { return WindowExists(directory_, kGameWindow); }

bool WinlinkGameLink::SendToGame(std::span<const uint8_t> envelope) {
  return own_window_.SendCopyData(kGameWindow, envelope) == SendResult::kDelivered;
}

void WinlinkGameLink::CloseGame() { own_window_.SendClose(kGameWindow); }

}  // namespace wz
