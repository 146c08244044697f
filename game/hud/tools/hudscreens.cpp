// hudscreens INSTALL_DIR OUT_DIR
//
// Draws, without a window, the screens a player sees in a game on a hole of the install (a
// four-player Vegas game): the aim screen alone, with the club menu open, with chat lines (one of
// them wrapped) and a line being typed, and with the chat menu open, the gauge,
// three flight frames, a water splash, the ball-stopped caption, the score card and the loading
// picture; each is written as OUT_DIR/NN-name.png.

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "hud_screens.h"

namespace wz::game {
namespace {

int WriteHudScreens(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: hudscreens INSTALL_DIR OUT_DIR\n");
    return 2;
  }
  ScreenRig rig(argv[1]);
  if (!rig.Error().empty()) {
    std::fprintf(stderr, "hudscreens: %s\n", rig.Error().c_str());
    return 1;
  }
  const std::filesystem::path out = argv[2];
  std::error_code error;
  std::filesystem::create_directories(out, error);
  int number = 1;
  for (const HudScreen& screen : HudScreenList()) {
    screen.draw(rig);
    char name[96];
    std::snprintf(name, sizeof name, "%02d-%.*s.png", number++, static_cast<int>(screen.name.size()),
                  screen.name.data());
    if (!rig.WritePng(out / name)) {
      std::fprintf(stderr, "hudscreens: %s could not be written\n", (out / name).c_str());
      return 1;
    }
    std::printf("%s\n", (out / name).c_str());
  }
  return 0;
}

}  // namespace
}  // namespace wz::game

int main(int argc, char** argv) { return wz::game::WriteHudScreens(argc, argv); }
