// WZGame: the golf game. Started by the lobby client in the install folder (its working folder);
// "WINDOWMODE" as the whole command line asks for a window instead of the full screen. The
// environment picks the backends: WZ_HEADLESS=1 (or SDL_VIDEODRIVER=dummy) runs without a window
// or sound device; WZ_FRAME_MS=n moves a virtual clock by n ms per frame; WZ_AUTOPLAY=1 lets an
// automatic player take this game's turns (unattended tests and reviews).
#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "display_screen.h"
#include "engine/display/display_setup.h"
#include "engine/display/present.h"
#include "game/config/game_config.h"
#include "game/shell/auto_player.h"
#include "game/shell/frame_tick.h"
#include "game/shell/game_start.h"
#include "game/state/hole_start.h"
#include "game/state/sound_music.h"
#include "platform/display/open_game_window.h"
#include "platform/sound/open_sound_device.h"
#include "engine/views/view_inputs.h"
#include "program_parts.h"
#include "scene_holes.h"

namespace wz {
namespace {

constexpr uint32_t kMaxFrameMs = 1000;

std::optional<uint32_t> FrameStepFromEnvironment() {
  const char* value = std::getenv("WZ_FRAME_MS");
  if (value == nullptr || *value == '\0') return std::nullopt;
  char* end = nullptr;
  const unsigned long ms = std::strtoul(value, &end, 10);
  if (*end != '\0' || ms == 0 || ms > kMaxFrameMs) return std::nullopt;
  return static_cast<uint32_t>(ms);
}

bool AutoplayFromEnvironment() {
  const char* value = std::getenv("WZ_AUTOPLAY");
  return value != nullptr && std::string(value) == "1";
}

std::unique_ptr<GameWindow> OpenWindow(bool windowed, std::string& error) {
  const std::optional<DisplayBackend> backend = DisplayBackendFromEnvironment(error);
  if (!backend) return nullptr;
  GameWindowOptions options;
  options.windowed = windowed;
  if (*backend == DisplayBackend::kHeadless) return std::make_unique<HeadlessWindow>(options);
  return OpenGameWindow(options, *backend, error);
}

int WinMain(int argc, char** argv) {
  const std::filesystem::path root = std::filesystem::current_path();
  std::string error;
  const std::optional<EndpointDirectory> directory = EndpointDirectory::ForInstall(root, &error);
  if (!directory) {
    std::fprintf(stderr, "WZGame: %s\n", error.c_str());
    return 0;
  }
  // One game per install folder, as one per machine.
  if (WindowExists(*directory, kGameWindowName)) return 0;
  const bool client_found = WindowExists(*directory, kClientWindowName);
  const bool windowed = argc == 2 && std::string(argv[1]) == kWindowModeArgument;

  CreateResult created = CreateResult::kFailed;
  std::unique_ptr<WindowEndpoint> endpoint =
      WindowEndpoint::Create(*directory, kGameWindowName, &created, &error);
  if (created == CreateResult::kAlreadyRunning) return 0;
  if (!endpoint) {
    std::fprintf(stderr, "WZGame: %s\n", error.c_str());
    return 0;
  }

  const InstallPaths files(root);
  const std::optional<uint32_t> frame_step = FrameStepFromEnvironment();
  SystemClock system_clock;
  VirtualClock virtual_clock(1);
  Clock& clock = frame_step ? static_cast<Clock&>(virtual_clock) : system_clock;

  SoundState sound;
  OpenedSoundDevice opened = OpenSoundDevice(ChooseSoundBackendFromEnvironment());
  if (!opened.error.empty()) {
    std::fprintf(stderr, "WZGame: %s\n", opened.error.c_str());
    return 1;
  }
  InitSound(sound, std::move(opened.device), files);

  Rand15Generator random(1);
  SystemCalendar calendar;
  ModelCourse course;
  SoundMusic music(sound, files);
  GameSoundEffects effects(sound);
  Device3D device;
  SceneHoles holes(device, files, course);
  ProgramWindow window_control(clock);
  DisplayDevice display;

  DisplayScreen screen(display, device, holes, files);
  GameSession session(SessionPlatform{clock, random, calendar, files, course, music, screen,
                                      effects, holes, window_control});
  GameInstance& instance = session.Instance();
  screen.SetInstance(&instance);
  EndpointTransport client_transport(*endpoint, kClientWindowName);
  OwnWindowTransport own_transport(session);
  session.SetTransport(client_found ? static_cast<LinkTransport*>(&client_transport)
                                    : &own_transport);
  bool destroy_requested = false;
  endpoint->SetHandler([&](const LinkMessage& message) {
    if (message.kind == LinkMessage::Kind::kClose) {
      destroy_requested = true;
    } else {
      session.CopyData(message.data);
    }
  });

  StreamErrorBoxes boxes;
  if (PrepareGame(instance, files, windowed, boxes) != 0) return 0;
  const auto text = std::make_unique<TextRenderer>(instance.game.config.options.language);
  std::unique_ptr<GameWindow> window = OpenWindow(windowed, error);
  if (!window) {
    // Without a display the game's start-up ends; a display asked for by name is an error.
    std::fprintf(stderr, "WZGame: %s\n", error.c_str());
    const char* named = std::getenv("WZ_DISPLAY");
    return named != nullptr && *named != '\0' ? 1 : 0;
  }
  window_control.window = window.get();
  instance.window.display_ready = false;
  if (InitDisplay(display, {*window, files, clock, *text}, {windowed, instance.faces.japanese}) <
      0) {
    return 0;
  }
  if (!BindDeviceToDisplay(device, display)) return 0;
  instance.window.display_ready = true;
  screen.SetText(text.get());

  std::optional<AutoPlayer> auto_player;
  if (AutoplayFromEnvironment()) auto_player.emplace();
  const bool headless = dynamic_cast<HeadlessWindow*>(window.get()) != nullptr;

  while (!destroy_requested && !window_control.destroyed) {
    endpoint->DispatchPending();
    WindowEvent event;
    while (window->PollEvent(event) && !session.Closing()) {
      switch (event.kind) {
        case WindowEventKind::kMouseMove: session.MouseMove(event.x, event.y); break;
        case WindowEventKind::kLeftButtonDown: session.MouseDown(event.x, event.y); break;
        case WindowEventKind::kClose:
          CloseGameWindow(instance.window, window_control);
          break;
        case WindowEventKind::kMinimised: instance.window.window_active = false; break;
        case WindowEventKind::kRestored:
          instance.window.window_active = true;
          instance.window.display_ready = false;
          ReleaseDisplay(display);
          if (InitDisplay(display, {*window, files, clock, *text},
                          {windowed, instance.faces.japanese}) < 0) {
            CloseGameWindow(instance.window, window_control);
            break;
          }
          BindDeviceToDisplay(device, display);
          ReloadSceneForState(instance.game, screen);
          RedrawForState(instance.game, screen);
          instance.window.display_ready = true;
          break;
        case WindowEventKind::kMoved: UpdateScreenRect(display, event.x, event.y); break;
        case WindowEventKind::kExposed: screen.PresentFrame(); break;
        case WindowEventKind::kKeyDown:
          if (event.key == Key::kTab && event.alt && !windowed) window->Minimise();
          session.ChatInput(event);
          break;
        case WindowEventKind::kTextInput:
        case WindowEventKind::kTextEditing: session.ChatInput(event); break;
      }
    }
    if (session.Closing()) break;
    session.Frame();
    if (auto_player) auto_player->Act(session, clock.TimeMs());
    if (frame_step) {
      virtual_clock.Advance(*frame_step);
    } else if (headless) {
      // Without a display to pace the frames, wait briefly for the next message instead.
      pollfd waiting{endpoint->PollFd(), POLLIN, 0};
      ::poll(&waiting, 1, 1);
    }
  }

  // The window is destroyed: everything of the game is freed.
  FreeAbuseList(instance.game.config);
  holes.FreeHoleModels();
  FreeCourseData(course);
  ReleaseDisplay(display);
  FreeHudImages(instance.hud);
  ShutdownSound(sound);
  return 0;
}

}  // namespace
}  // namespace wz

int main(int argc, char** argv) { return wz::WinMain(argc, argv); }
