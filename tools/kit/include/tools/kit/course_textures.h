#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/kit/canvas.h"
#include "tools/kit/kit_random.h"

namespace wz::tools {

// The ground textures of Texture\ (tiling, not keyed), by file name without the extension.
std::vector<std::pair<std::string, Canvas>> GroundTextures(const KitRandom& random);

// Tree pictures Nature\T001 .. T005 (three broadleaf billboards, two pines; transparent around the
// tree) and the flag pictures T997 (seen from the green) and T998 (seen from afar).
std::vector<std::pair<std::string, Canvas>> NatureTextures(const KitRandom& random);

// A hole's distant hills, transparent above the skyline; `tone` 0..1 varies the season's colour.
Canvas HillsBackdrop(KitRandom random, double tone);

// The sky pictures Sky\Sky01 .. Sky\Sky04, drawn behind the course at (0, 0).
inline constexpr int32_t kSkyCount = 4;
Canvas SkyPicture(KitRandom random, int32_t number);

}  // namespace wz::tools
