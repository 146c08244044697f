#pragma once

#include <ctime>
#include <memory>

#include "engine/sound/sound.h"
#include "game/config/error_boxes.h"
#include "game/link/client_link.h"
#include "protocol/link/link_envelope.h"
#include "game/shell/game_session.h"
#include "game/shell/shell_services.h"
#include "platform/base/stage_marks.h"
#include "platform/display/game_window.h"
#include "platform/winlink/window_endpoint.h"

namespace wz::game {

inline const WindowName kGameWindowName{"TarvelGame", "Tarvel"};
inline const WindowName kClientWindowName{"TfmMain", "Tarvel"};

// Marks a link message that came in or went out with its code ("link in 1"); "?" when the block
// is no envelope.
inline void MarkLinkMessage(const StageMarks& stages, std::string_view direction,
                            std::span<const uint8_t> block) {
  if (!stages.On()) return;
  stages.Mark("link " + std::string(direction) + " " + EnvelopeCodeText(block));
}

// The link to the lobby client's window.
class EndpointTransport final : public LinkTransport {
 public:
  EndpointTransport(WindowEndpoint& endpoint, WindowName client, const StageMarks& stages)
      : endpoint_(endpoint), client_(std::move(client)), stages_(stages) {}
  // A client that is gone or does not answer loses the message, as a failed send would.
  void SendToClientWindow(std::span<const uint8_t> block) override {
    MarkLinkMessage(stages_, "out", block);
    endpoint_.SendCopyData(client_, block);
  }

 private:
  WindowEndpoint& endpoint_;
  WindowName client_;
  const StageMarks& stages_;
};

// Without a client window the game's messages go to its own window's handler: it plays alone.
class OwnWindowTransport final : public LinkTransport {
 public:
  explicit OwnWindowTransport(GameSession& session) : session_(session) {}
  void SendToClientWindow(std::span<const uint8_t> block) override { session_.CopyData(block); }

 private:
  GameSession& session_;
};

// The background loop of the game's sound.
class SoundMusic final : public BackgroundMusic {
 public:
  SoundMusic(SoundState& sound, const InstallPaths& install) : sound_(sound), install_(install) {}

  bool SoundOn() const override { return sound_.sound_on; }
  void ChangeBackgroundMusic(std::string_view wave_path) override {
    wz::ChangeBackgroundMusic(sound_, install_, wave_path);
  }

 private:
  SoundState& sound_;
  const InstallPaths& install_;
};

// The machine's calendar.
class SystemCalendar final : public Calendar {
 public:
  uint32_t SecondsNow() override { return static_cast<uint32_t>(std::time(nullptr)); }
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

}  // namespace wz::game
