// WZChat: the lobby client. It runs in its install folder, the current directory.

#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

#include "client/core/settings/client_config.h"
#include "client/core/client_core.h"
#include "client/core/game/client_game.h"
#include "client/core/social/client_social.h"
#include "client/core/settings/launch_mode.h"
#include "client/ui/main_frame.h"
#include "client/ui/pictures.h"
#include "client/ui/social_windows.h"
#include "client/ui/ui_sounds.h"
#include "first_paint_mark.h"
#include "platform/base/clock.h"
#include "platform/base/stage_marks.h"
#include "platform/sound/open_sound_device.h"
#include "platform/winlink/window_endpoint.h"
#include "qt_datagram.h"
#include "qt_timers.h"
#include "qt_transport.h"
#include "scripted_steps.h"
#include "shot_walk.h"
#include "winlink_game_link.h"

namespace wz::client {
namespace {

const WindowName kMainWindow{"TfmMain", "Tarvel"};

// The user ID and password of a MULTI start are read first; then the password is wiped from the
// program's argument memory, so no other process of the machine can read it there.
std::vector<std::string> TakeArguments(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  if (argc > 3) ::explicit_bzero(argv[3], std::strlen(argv[3]));
  return args;
}

bool HasScreen() {
  const QString platform = QGuiApplication::platformName();
  return platform != "offscreen" && platform != "minimal";
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "WZChat: %s\n", message.c_str());
  if (HasScreen()) QMessageBox::critical(nullptr, "Tarvel", QString::fromStdString(message));
  return 1;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

int RunWzChat(int argc, char** argv) {
  // WZ_STAGES names a file that the stages of the start are marked in, for measuring it.
  const StageMarks stages = StageMarks::FromEnvironment("WZChat");
  stages.Mark("main");
  const std::vector<std::string> args = TakeArguments(argc, argv);
  QApplication application(argc, argv);
  stages.Mark("application");
  const std::filesystem::path root = std::filesystem::current_path();
  const InstallPaths install(root);

  // One client per install folder: a second start ends at once, without a word.
  std::string error;
  const std::optional<EndpointDirectory> directory =
      EndpointDirectory::ForInstall(root, &error);
  if (!directory) return Fail(error);
  CreateResult created = CreateResult::kFailed;
  std::unique_ptr<WindowEndpoint> endpoint =
      WindowEndpoint::Create(*directory, kMainWindow, &created, &error);
  if (created == CreateResult::kAlreadyRunning) return 0;
  if (!endpoint) return Fail(error);

  Result<ClientConfig> loaded = LoadClientConfig(install);
  if (!loaded) return Fail(loaded.Error());
  const std::string language = loaded->Language();
  const LaunchSettings launch = ParseLaunchArgs(args, loaded->Cp());
  stages.Mark("config");

  OpenedSoundDevice sound = OpenSoundDevice(ChooseSoundBackendFromEnvironment());
  if (!sound.error.empty()) return Fail(sound.error);
  if (!sound.notice.empty()) std::fprintf(stderr, "WZChat: %s\n", sound.notice.c_str());
  UiSounds sounds(install, sound.device.get());
  sounds.CreateSounds();
  stages.Mark("sound");

  SystemClock clock;
  QtTimers timers;
  QtTransport dispatch;
  QtTransport game;
  TfmMain frame(install, language, sounds);
  ClientCore client(ClientServices{install, clock, timers, frame, dispatch, game},
                        std::move(loaded.Value()), launch);
  frame.Attach(client);
  // Memos, friends, the user popup and the other small windows, and the abuse-report sender.
  const Pictures social_pictures(install, language);
  SocialWindows social_windows(social_pictures, client.Social(), &frame);
  QtDatagram reports;
  client.Social().SetDialogUi(&social_windows);
  client.Social().SetDatagram(&reports);
  // The room's game: WZGame of this install folder, reached through the client's window.
  WinlinkGameLink game_link(*endpoint, *directory, root);
  game_link.SetStageMarks(stages);
  client.AttachGameLink(game_link);
  frame.SetOnClose([&application] { QTimer::singleShot(0, &application, &QApplication::quit); });

  // A scripted player for the end-to-end tests, made below.
  std::unique_ptr<ScriptedSteps> steps;
  // Messages to the client's window: the own game's, handed to the room's game link.
  endpoint->SetHandler([&client, &stages, &steps](const LinkMessage& message) {
    if (message.kind == LinkMessage::Kind::kCopyData) {
      MarkGameMessage(stages, "from game", message.data);
      if (steps) steps->FromGame(message.data);
      client.FromGame(message.data);
    }
  });
  QSocketNotifier link_notifier(endpoint->PollFd(), QSocketNotifier::Read);
  QObject::connect(&link_notifier, &QSocketNotifier::activated,
                   [&endpoint] { endpoint->DispatchPending(); });

  std::unique_ptr<ShotWalk> walk;
  if (const std::string shots = Environment("WZ_SHOTS"); !shots.empty()) {
    walk = std::make_unique<ShotWalk>(frame, client, QString::fromStdString(shots),
                                          Environment("WZ_SHOTS_USER"),
                                          Environment("WZ_SHOTS_PASSWORD"));
  }
  if (const std::string script = Environment("WZ_STEPS"); !script.empty()) {
    steps = std::make_unique<ScriptedSteps>(client, game_link, script);
    if (const Status valid = steps->Valid(); !valid) return Fail("WZ_STEPS: " + valid.Error());
  }

  stages.Mark("frame");
  FirstPaintMark server_sel_shown(stages, "shown server selection");
  frame.show();
  frame.activateWindow();
  QTimer::singleShot(0, &frame, [&] {
    client.Activate();
    if (ScreenView* server_sel = frame.Screen(ScreenId::kServerSel);
        server_sel != nullptr && stages.On()) {
      server_sel->installEventFilter(&server_sel_shown);
    }
    if (walk) walk->Start();
    if (steps) steps->Start();
  });
  application.exec();
  client.Social().SetDialogUi(nullptr);
  client.Social().SetDatagram(nullptr);
  if (walk) return walk->ExitCode();
  return steps ? steps->ExitCode() : 0;
}

}  // namespace
}  // namespace wz::client

int main(int argc, char** argv) { return wz::client::RunWzChat(argc, argv); }
