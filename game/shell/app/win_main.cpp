// WZGame: the golf game. Started by the lobby client in the install folder (its working folder);
// "WINDOWMODE" as the whole command line asks for a window instead of the full screen. The
// environment picks the backends: WZ_HEADLESS=1 (or SDL_VIDEODRIVER=dummy) runs without a window
// or sound device; WZ_PRESENT=surface or renderer names how the window shows its frames (else
// the renderer where a graphics card backs it, the window's own surface elsewhere); WZ_FRAME_MS=n moves a virtual clock by n ms per frame; WZ_AUTOPLAY=1 lets an
// automatic player take this game's turns (unattended tests and reviews); WZ_STAGES=FILE marks
// the stages of the start in FILE (measurements).
#include "game_program.h"

namespace wz::game {
namespace {

int WinMain(int argc, char** argv) {
  StartedProgram started = StartProgram(argc, argv);
  if (!started.program) return started.exit_status;
  GameProgram& program = *started.program;
  if (const std::optional<int> ended = program.OpenGame()) return *ended;
  program.RunEventLoop();
  return program.End();
}

}  // namespace
}  // namespace wz::game

int main(int argc, char** argv) { return wz::game::WinMain(argc, argv); }
