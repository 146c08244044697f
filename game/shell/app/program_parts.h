#pragma once

#include <cstdio>
#include <memory>

#include "engine/sound/sound.h"
#include "game/config/message_box.h"
#include "game/link/client_link.h"
#include "game/shell/game_session.h"
#include "game/shell/shell_services.h"
#include "platform/display/game_window.h"
#include "platform/winlink/window_endpoint.h"

namespace wz {

inline const WindowName kGameWindowName{"TarvelGame", "Tarvel"};
inline const WindowName kClientWindowName{"TfmMain", "Tarvel"};

// The link to the lobby client's window.
class EndpointTransport final : public LinkTransport {
 public:
  EndpointTransport(WindowEndpoint& endpoint, WindowName client)
      : endpoint_(endpoint), client_(std::move(client)) {}
  // A client that is gone or does not answer loses the message, as a failed send would.
  void SendToClientWindow(std::span<const uint8_t> block) override {
    endpoint_.SendCopyData(client_, block);
  }

 private:
  WindowEndpoint& endpoint_;
  WindowName client_;
};

// Without a client window the game's messages go to its own window's handler: it plays alone.
class OwnWindowTransport final : public LinkTransport {
 public:
  explicit OwnWindowTransport(GameSession& session) : session_(session) {}
  void SendToClientWindow(std::span<const uint8_t> block) override { session_.CopyData(block); }

 private:
  GameSession& session_;
};

class GameSoundEffects final : public SoundEffects {
 public:
  explicit GameSoundEffects(SoundState& sound) : sound_(sound) {}
  void PlaySoundEffect(int32_t id) override { wz::PlaySoundEffect(sound_, id); }
  void StopBackgroundMusic() override { wz::StopBackgroundMusic(sound_); }

 private:
  SoundState& sound_;
};

// The program's window: destroying it ends the message loop.
class ProgramWindow final : public GameWindowControl {
 public:
  explicit ProgramWindow(Clock& clock) : clock_(clock) {}
  void DestroyGameWindow() override { destroyed = true; }
  void Pause(uint32_t milliseconds) override { clock_.SleepMs(milliseconds); }
  void MinimiseGameWindow() override {
    if (window != nullptr) window->Minimise();
  }
  bool destroyed = false;
  GameWindow* window = nullptr;  // once it is open

 private:
  Clock& clock_;
};

// Error boxes of a program without a desktop go to the error stream.
class StreamErrorBoxes final : public ErrorBoxes {
 public:
  void ShowErrorBox(std::string_view text) override {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(kErrorCaption.size()),
                 kErrorCaption.data(), static_cast<int>(text.size()), text.data());
  }
};

}  // namespace wz
