#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/result.h"
#include "platform/display/display_backend.h"

namespace wz::game {

// How this run of the game works, decided once at its start from the command line and the
// environment: the window, the error boxes and the event loop's waiting all follow it.
struct ProgramSettings {
  // "WINDOWMODE" as the whole command line: a window instead of the full screen.
  bool windowed = false;
  // kHeadless: no window, no boxes (messages go to the error stream only), frames run unpaced by
  // a display.
  DisplayBackend display = DisplayBackend::kSdl;
  // WZ_PRESENT: how the SDL window shows the frames (its surface, a renderer, or as fits the
  // machine).
  PresentPath present = PresentPath::kAuto;
  // WZ_FRAME_MS=n: a virtual clock moves n ms a frame, and the loop never waits.
  std::optional<uint32_t> frame_step;
  // WZ_AUTOPLAY=1: an automatic player takes this game's turns.
  bool autoplay = false;
  // WZ_RENDER_THREADS=n: the 3D device rasterizes in bands on n threads (1 by default).
  uint32_t raster_threads = 1;
  // The lobby client that started this game (its process number, WZ_CLIENT_PID); nothing when the
  // game was started otherwise (by a player, from a shell).
  std::optional<pid_t> starter;
};

// True when the game plays through the client window of its folder: the client that owns it
// (`window_owner`, nothing while that is not known yet) is the one that started the game. A
// client window open beside a game started otherwise is not this game's: the game plays alone.
bool PlaysThroughClientWindow(std::optional<pid_t> starter, std::optional<pid_t> window_owner);

// The settings of this run; a failure that says why when the environment asks for a display
// backend or present path that does not exist or names a raster thread count that cannot be.
Result<ProgramSettings> ReadProgramSettings(int argc, char** argv);

}  // namespace wz::game
