#pragma once

#include <string_view>
#include <vector>

#include "screen_rig.h"

namespace wz::game {

// One screen a player sees, drawn by the HUD over the rig's game. Screens run in the list's order
// and each sets the part of the game it shows.
struct HudScreen {
  std::string_view name;
  void (*draw)(ScreenRig& rig);
};

std::vector<HudScreen> HudScreenList();

}  // namespace wz::game
