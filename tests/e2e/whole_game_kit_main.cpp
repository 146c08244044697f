// whole_game_kit FOLDER: writes the kit of the whole-game cases, once for every case of a test run.
#include <iostream>

#include "whole_game_kit.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: whole_game_kit FOLDER\n";
    return 2;
  }
  const std::string error = wz::WriteWholeGameKit(argv[1]);
  if (!error.empty()) {
    std::cerr << "whole_game_kit: " << error << "\n";
    return 1;
  }
  return 0;
}
