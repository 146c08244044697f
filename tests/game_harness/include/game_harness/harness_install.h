#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/testing/temp_install.h"
#include "protocol/start_ini/start_settings.h"

namespace wz::game::testing {

// The club every test course belongs to.
inline constexpr int kTestClub = 1;

// A par-3, par-4 or par-5 hole along +z, built in code: tee at z -20, a fairway to the green, the
// green around (0, green z), rough around and out of bounds beyond.
float GreenZForPar(int par);

// Writes everything a game reads into `install`: Option.ini (ENG), Start.ini, the texts, the chat
// macros, the word list, GameInfo.ini with impact frames, the HUD button pictures and the holes
// start..end of the test club (pars cycling 4, 3, 5).
void WriteGameInstall(const TempInstall& install, const StartSettings& start);

int ParOfHole(int hole);

// `prefix` followed by the number, built by appending: GCC 12's optimiser warns falsely about
// overlapping copies in the insert that adding a literal to a temporary string uses.
inline std::string Numbered(std::string_view prefix, size_t number) {
  std::string text(prefix);
  text += std::to_string(number);
  return text;
}

}  // namespace wz::game::testing
