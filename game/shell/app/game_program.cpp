#include "game_program.h"

#include <cstdio>

#include "engine/display/display_setup.h"
#include "engine/display/present.h"
#include "game/config/game_config.h"
#include "game/shell/frame_tick.h"
#include "game/shell/game_start.h"
#include "game/state/hole_start.h"
#include "platform/display/open_game_window.h"
#include "platform/sound/open_sound_device.h"

namespace wz::game {

namespace {

constexpr int kFailureStatus = 1;

// A failure before the configuration is read: in English, with a box when there is a desktop.
int FailBeforeConfig(const ProgramSettings* settings, const std::string& what) {
  const GameOptions no_options;
  ErrorReport report(settings != nullptr && settings->display == DisplayBackend::kSdl,
                     no_options);
  report.ReportFailure(what);
  return kFailureStatus;
}

// A second game in one install folder is refused, as one game ran per machine. The first may be
// hidden behind other windows, or still show its error box: the player is told which folder and
// what to close, and the start counts as failed.
int RefuseSecondGame(const ProgramSettings& settings, const std::filesystem::path& root) {
  return FailBeforeConfig(&settings, "a game already runs in " + root.string() +
                                         ": close its window, or its error box, before starting "
                                         "another");
}

}  // namespace

StartedProgram StartProgram(int argc, char** argv) {
  StageMarks stages = StageMarks::FromEnvironment("WZGame");
  stages.Mark("main");
  const Result<ProgramSettings> settings = ReadProgramSettings(argc, argv);
  if (!settings) return {nullptr, FailBeforeConfig(nullptr, settings.Error())};

  std::error_code folder_error;
  const std::filesystem::path root = std::filesystem::current_path(folder_error);
  if (folder_error) {
    return {nullptr, FailBeforeConfig(&*settings, "the working folder cannot be read: " +
                                                      folder_error.message())};
  }
  const Result<EndpointDirectory> directory = EndpointDirectory::ForInstall(root);
  if (!directory) return {nullptr, FailBeforeConfig(&*settings, directory.Error())};
  // One game per install folder, as one per machine.
  if (WindowExists(*directory, kGameWindowName)) {
    return {nullptr, RefuseSecondGame(*settings, root)};
  }
  // A game started by its client watches the client's window from here on; without one it plays
  // alone. So does a game that a player started while a client runs in the folder: that client
  // waits for no game and would never bring its messages back.
  std::unique_ptr<WindowWatch> client_watch = WindowWatch::Open(*directory, kClientWindowName);
  if (client_watch && !PlaysThroughClientWindow(settings->starter, client_watch->Owner())) {
    std::fprintf(stderr, "WZGame: the lobby client in %s did not start this game: it plays alone\n",
                 root.c_str());
    client_watch.reset();
  }
  CreateResult created = CreateResult::kFailed;
  Result<std::unique_ptr<WindowEndpoint>> endpoint =
      WindowEndpoint::Create(*directory, kGameWindowName, &created);
  if (created == CreateResult::kAlreadyRunning) {
    return {nullptr, RefuseSecondGame(*settings, root)};
  }
  if (!endpoint) return {nullptr, FailBeforeConfig(&*settings, endpoint.Error())};
  stages.Mark("endpoint");

  Result<OpenedSoundDevice> sound = OpenSoundDeviceFromEnvironment();
  if (!sound) return {nullptr, FailBeforeConfig(&*settings, sound.Error())};
  if (!sound->notice.empty()) std::fprintf(stderr, "WZGame: %s\n", sound->notice.c_str());
  stages.Mark("sound");
  return {std::make_unique<GameProgram>(std::move(stages), *settings, root,
                                        std::move(endpoint.Value()), std::move(client_watch),
                                        std::move(sound.Value().device)),
          0};
}

GameProgram::GameProgram(StageMarks stages, const ProgramSettings& settings,
                         const std::filesystem::path& root,
                         std::unique_ptr<WindowEndpoint> endpoint,
                         std::unique_ptr<WindowWatch> client_watch,
                         std::unique_ptr<SoundDevice> sound_device)
    : stages_(std::move(stages)),
      settings_(settings),
      files_(root),
      endpoint_(std::move(endpoint)),
      clock_(settings_.frame_step ? static_cast<Clock&>(virtual_clock_) : system_clock_),
      music_(sound_, files_),
      effects_(sound_),
      holes_(device_, files_, course_),
      window_control_(clock_),
      screen_(display_, device_, holes_, files_, clock_, stages_),
      session_(SessionPlatform{clock_, random_, calendar_, files_, course_, music_, screen_,
                               effects_, holes_, window_control_}),
      instance_(session_.Instance()),
      client_transport_(*endpoint_, kClientWindowName, stages_),
      own_transport_(session_),
      report_(settings_.display == DisplayBackend::kSdl, instance_.game.config.options),
      client_watch_(std::move(client_watch)) {
  InitSound(sound_, std::move(sound_device), files_);
  device_.SetRasterThreads(settings_.raster_threads);
  screen_.SetInstance(&instance_);
  // Without a client window every link message goes to the game's own window: it plays alone.
  session_.SetTransport(client_watch_ ? static_cast<LinkTransport*>(&client_transport_)
                                      : &own_transport_);
  endpoint_->SetHandler([this](const LinkMessage& message) {
    if (message.kind == LinkMessage::Kind::kClose) {
      destroy_requested_ = true;
    } else {
      MarkLinkMessage(stages_, "in", message.data);
      session_.CopyData(message.data);
    }
  });
  if (settings_.autoplay) auto_player_.emplace();
}

std::optional<int> GameProgram::OpenGame() {
  const int boxes_before = report_.BoxesShown();
  if (const Status prepared = PrepareGame(instance_, files_, settings_.windowed, report_); !prepared) {
    // Option.ini has no box of its own; every other file showed one, naming the file already.
    if (report_.BoxesShown() == boxes_before) report_.ReportFailure(prepared.Error());
    return kFailureStatus;
  }
  stages_.Mark("config");
  text_ = std::make_unique<TextRenderer>(instance_.game.config.options.language);
  stages_.Mark("text");
  GameWindowOptions options;
  options.windowed = settings_.windowed;
  options.present = settings_.present;
  Result<std::unique_ptr<GameWindow>> window = OpenGameWindow(options, settings_.display);
  if (!window) {
    report_.ReportFailure("the game window cannot be opened: " + window.Error());
    return kFailureStatus;
  }
  window_ = std::move(window.Value());
  stages_.Mark("window");
  window_control_.window = window_.get();
  instance_.window.display_ready = false;
  const int32_t display_result = InitDisplay(display_, {*window_, files_, clock_, *text_},
                                             {settings_.windowed, instance_.faces.japanese});
  if (display_result < 0) {
    report_.ReportFailure("the display cannot be set up (code " + std::to_string(display_result) +
                          ")");
    return kFailureStatus;
  }
  if (!BindDeviceToDisplay(device_, display_)) {
    report_.ReportFailure("the 3D device cannot draw on the display");
    return kFailureStatus;
  }
  instance_.window.display_ready = true;
  stages_.Mark("display");
  screen_.SetText(text_.get());
  chat_hud_.emplace(*text_, instance_.faces.edit_font, instance_.chat.log,
                    instance_.game.config.macros, instance_.aim.chat_menu_item);
  screen_.SetChat(&*chat_hud_);
  return std::nullopt;
}

void GameProgram::ReportNewUnreadableTextures() {
  for (const std::string& name : holes_.TakeNewUnreadableTextures()) {
    report_.ReportWarning(name + ": not found or damaged; drawn without its picture");
  }
}

void GameProgram::MarkStateChange() {
  const GameState state = instance_.game.match.game_state;
  if (state == marked_state_) return;
  marked_state_ = state;
  stages_.Mark("state " + std::string(GameStateName(state)));
}

int GameProgram::End() {
  // The window is destroyed: everything of the game is freed.
  FreeAbuseList(instance_.game.config);
  holes_.FreeHoleModels();
  FreeCourseData(course_);
  ReleaseDisplay(display_);
  FreeHudImages(instance_.hud);
  ShutdownSound(sound_);
  window_control_.window = nullptr;
  window_.reset();
  const std::string& failure = instance_.window.failure;
  if (failure.empty()) return 0;
  report_.ReportFailure(failure);
  return kFailureStatus;
}

}  // namespace wz::game
