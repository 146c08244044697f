#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "display_screen.h"
#include "engine/display/display_device.h"
#include "engine/draw/text.h"
#include "error_report.h"
#include "game/hud/chat_hud.h"
#include "game/shell/auto_player.h"
#include "game/shell/game_session.h"
#include "game/state/model_course.h"
#include "platform/base/rand15.h"
#include "platform/display/game_window.h"
#include "platform/winlink/window_watch.h"
#include "program_parts.h"
#include "program_settings.h"
#include "scene_holes.h"

namespace wz::game {

// The running game program in its three phases: start-up (`StartProgram`, then `OpenGame`), the
// event loop (`RunEventLoop`) and the teardown (`End`). Its parts are made in the order below and
// refer to the ones before them.
class GameProgram {
 public:
  GameProgram(StageMarks stages, const ProgramSettings& settings,
              const std::filesystem::path& root, std::unique_ptr<WindowEndpoint> endpoint,
              std::unique_ptr<WindowWatch> client_watch,
              std::unique_ptr<SoundDevice> sound_device);
  GameProgram(const GameProgram&) = delete;
  GameProgram& operator=(const GameProgram&) = delete;

  // Reads the configuration and opens the window and the display. Empty when the event loop may
  // run; else the exit status, the player having been told what failed.
  std::optional<int> OpenGame();
  // Hands window events and link messages to the game and runs its frames until the window is
  // destroyed (also when the client's window, found at the start, has gone); between frames it
  // sleeps until input, a message or the next frame is due.
  void RunEventLoop();
  // Frees everything the game made, in the order the window's destruction does; the exit status:
  // 0, or 1 when the game stopped on a failure (which the player is told).
  int End();

 private:
  void DispatchWindowEvent(const WindowEvent& event);
  void RecreateDisplay();
  void ReportNewUnreadableTextures();
  // Marks each change of the game's state (WZ_STAGES).
  void MarkStateChange();

  // Marks of the start-up's stages, when asked for.
  StageMarks stages_;
  GameState marked_state_ = static_cast<GameState>(-1);  // none yet
  ProgramSettings settings_;
  InstallPaths files_;
  std::unique_ptr<WindowEndpoint> endpoint_;
  SystemClock system_clock_;
  VirtualClock virtual_clock_{1};
  Clock& clock_;
  SoundState sound_;
  Rand15Generator random_{1};
  SystemCalendar calendar_;
  ModelCourse course_;
  SoundMusic music_;
  GameSoundEffects effects_;
  Device3D device_;
  SceneHoles holes_;
  ProgramWindow window_control_;
  DisplayDevice display_;
  DisplayScreen screen_;
  GameSession session_;
  GameInstance& instance_;
  EndpointTransport client_transport_;
  OwnWindowTransport own_transport_;
  ErrorReport report_;
  std::unique_ptr<TextRenderer> text_;
  // The game's chat lines and macro menu as the HUD draws them, once the language is known.
  std::optional<ChatHud> chat_hud_;
  std::unique_ptr<GameWindow> window_;
  std::optional<AutoPlayer> auto_player_;
  // Only a game started by its client watches for the client's end.
  std::unique_ptr<WindowWatch> client_watch_;
  bool destroy_requested_ = false;
};

// Start-up up to the game's own parts: the settings, one game per install folder, the link
// endpoint and the sound device. Either the program, ready for OpenGame, or the exit status (0
// when another game runs in this install folder; non-zero on a failure, after telling what).
struct StartedProgram {
  std::unique_ptr<GameProgram> program;
  int exit_status = 0;
};
StartedProgram StartProgram(int argc, char** argv);

}  // namespace wz::game
