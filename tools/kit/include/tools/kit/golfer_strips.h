#pragma once

#include <vector>

#include "tools/kit/canvas.h"
#include "tools/kit/hud_pictures.h"

namespace wz::tools {

// The swing strip of one golfer (sex 0 man, 1 woman; type 0..7) for one swing kind: frames of
// kSwingFrameWidth x kSwingFrameHeight stacked from address to finish, seen face on (the target
// to the right).
Canvas SwingStrip(int32_t sex, int32_t type, int32_t kind);

// The small golfer picture of the aiming screen: the address pose of that swing kind.
Canvas SmallGolfer(int32_t sex, int32_t type, int32_t kind);

// Every swing strip (Golfer\...) and small picture (Image\Golfer\Small\...), named from the
// install folder, for the golfer types 0 .. types - 1.
std::vector<NamedPicture> GolferPictures(int32_t types);

}  // namespace wz::tools
