#include "winlink_game_link.h"

#include <unistd.h>

#include "protocol/link/link_envelope.h"
#include "platform/net/program_start.h"
#include "platform/winlink/window_watch.h"

namespace wz::client {

void MarkGameMessage(const StageMarks& stages, std::string_view direction,
                     std::span<const uint8_t> envelope) {
  if (!stages.On()) return;
  stages.Mark(std::string(direction) + " " + EnvelopeCodeText(envelope));
}

Status WinlinkGameLink::StartGame() {
  if (stages_ != nullptr) stages_->Mark("spawn game");
  // The game plays through this client's window only when it knows that this client started it.
  const std::string starter =
      std::string(kStarterProcessVariable) + "=" + std::to_string(::getpid());
  std::string error;
  if (!StartDetachedProgram(install_root_ / "WZGame", {}, install_root_, error, {starter})) {
    return Status::Failure(error);
  }
  return Status::Success();
}

bool WinlinkGameLink::FindGameWindow() { return WindowExists(directory_, kGameWindow); }

bool WinlinkGameLink::SendToGame(std::span<const uint8_t> envelope) {
  if (stages_ != nullptr) MarkGameMessage(*stages_, "to game", envelope);
  return own_window_.SendCopyData(kGameWindow, envelope) == SendResult::kDelivered;
}

void WinlinkGameLink::CloseGame() { own_window_.SendClose(kGameWindow); }

}  // namespace wz::client
