#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "client/core/game/game_launcher.h"
#include "platform/winlink/window_endpoint.h"

namespace wz {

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

  bool StartGame(std::string& error) override;
  bool FindGameWindow() override;
  bool SendToGame(std::span<const uint8_t> envelope) override;
  void CloseGame() override;

 private:
  WindowEndpoint& own_window_;
  EndpointDirectory directory_;
  std::filesystem::path install_root_;
};

}  // namespace wz
