#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "client/core/game/game_launcher.h"
#include "platform/base/stage_marks.h"
#include "platform/winlink/window_endpoint.h"

namespace wz::client {

// The game as the client reaches it on this system: the program WZGame of the install folder,
// started without a shell, and its window endpoint "TarvelGame"/"Tarvel", found and written to
// through the client's own window endpoint.
class WinlinkGameLink final : public GameLink {
 public:
  static inline const WindowName kGameWindow{"TarvelGame", "Tarvel"};

  WinlinkGameLink(WindowEndpoint& own_window, EndpointDirectory directory,
                  std::filesystem::path install_root)
      : own_window_(own_window),
        directory_(std::move(directory)),
        install_root_(std::move(install_root)) {}

  // The game's start and every message handed to it are marked there.
  void SetStageMarks(const StageMarks& stages) { stages_ = &stages; }

  Status StartGame() override;
  bool FindGameWindow() override;
  bool SendToGame(std::span<const uint8_t> envelope) override;
  void CloseGame() override;

 private:
  WindowEndpoint& own_window_;
  EndpointDirectory directory_;
  std::filesystem::path install_root_;
  const StageMarks* stages_ = nullptr;
};

// Marks a link message with its direction and code ("to game 1"); "?" when it is no envelope.
void MarkGameMessage(const StageMarks& stages, std::string_view direction,
                     std::span<const uint8_t> envelope);

}  // namespace wz::client
