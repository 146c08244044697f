#pragma once

#include "tools/kit/kit_output.h"
#include "tools/kit/kit_random.h"

namespace wz::tools {

// How much of the kit to write: the full install, or a sample that holds every kind of file
// (one club with a few holes) for quick checks.
struct KitScope {
  int32_t clubs = 2;
  int32_t holes_per_club = 18;
  int32_t golfer_types = 8;
};

std::string HoleFolder(int32_t club, int32_t hole);

// Texture\, Nature\ and Sky\ pictures and the two ball models of Image\.
void WriteCourseArt(KitOutput& out, const KitRandom& random);

// Map\Club_nn\Hole_nn\: Hole.ini, HoleData.qlx and the hole's backdrop picture.
void WriteCourses(KitOutput& out, const KitRandom& random, const KitScope& scope);

}  // namespace wz::tools
