#include "program_settings.h"

#include <climits>
#include <cstdlib>
#include <string_view>

#include "game/shell/game_start.h"
#include "platform/display/device3d/raster_threads.h"
#include "platform/winlink/window_watch.h"

namespace wz::game {

namespace {

constexpr uint32_t kMaxFrameStepMs = 1000;

std::optional<uint32_t> FrameStepFromEnvironment() {
  const char* value = std::getenv("WZ_FRAME_MS");
  if (value == nullptr || *value == '\0') return std::nullopt;
  char* end = nullptr;
  const unsigned long ms = std::strtoul(value, &end, 10);
  if (*end != '\0' || ms == 0 || ms > kMaxFrameStepMs) return std::nullopt;
  return static_cast<uint32_t>(ms);
}

bool AutoplayFromEnvironment() {
  const char* value = std::getenv("WZ_AUTOPLAY");
  return value != nullptr && std::string_view(value) == "1";
}

// A process number in decimal, as a client writes its own.
std::optional<pid_t> StarterFromEnvironment() {
  const char* value = std::getenv(kStarterProcessVariable);
  if (value == nullptr || *value == '\0') return std::nullopt;
  char* end = nullptr;
  const long pid = std::strtol(value, &end, 10);
  if (*end != '\0' || pid <= 0 || pid > INT32_MAX) return std::nullopt;
  return static_cast<pid_t>(pid);
}

}  // namespace

bool PlaysThroughClientWindow(std::optional<pid_t> starter, std::optional<pid_t> window_owner) {
  return starter && (!window_owner || *window_owner == *starter);
}

Result<ProgramSettings> ReadProgramSettings(int argc, char** argv) {
  const Result<DisplayBackend> display = DisplayBackendFromEnvironment();
  if (!display) return Result<ProgramSettings>::Failure(display.Error());
  const Result<PresentPath> present = PresentPathFromEnvironment();
  if (!present) return Result<ProgramSettings>::Failure(present.Error());
  const Result<uint32_t> raster_threads = RasterThreadsFromEnvironment();
  if (!raster_threads) return Result<ProgramSettings>::Failure(raster_threads.Error());
  ProgramSettings settings;
  settings.windowed = argc == 2 && std::string_view(argv[1]) == kWindowModeArgument;
  settings.display = *display;
  settings.present = *present;
  settings.frame_step = FrameStepFromEnvironment();
  settings.autoplay = AutoplayFromEnvironment();
  settings.raster_threads = *raster_threads;
  settings.starter = StarterFromEnvironment();
  return settings;
}

}  // namespace wz::game
