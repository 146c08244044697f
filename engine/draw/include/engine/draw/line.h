#pragma once

#include <cstdint>

#include "platform/display/rect.h"
#include "platform/display/surface.h"

namespace wz {

// Draws a line from (x0, y0) towards (x1, y1) in a 0xRRGGBB colour by the game's error-sum walk:
// max(|dx| + 1, |dy| + 1) steps (an axis that does not move counts 0), the first pixel plotted
// twice and the end pixel left out. Only pixels inside the clip rectangle (the whole surface
// without use_clip) and on the surface are plotted. The walk visits only the part of the line
// that can be inside, so far endpoints cost no more than near ones.
int32_t DrawLineClipped(Surface& surface, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                        uint32_t color, const Rect& clip, bool use_clip);

int32_t DrawLine(Surface& surface, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t color);

}  // namespace wz
