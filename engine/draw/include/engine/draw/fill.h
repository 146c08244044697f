#pragma once

#include <cstdint>

#include "platform/display/rect.h"
#include "platform/display/surface.h"

namespace wz {

// Fills the whole surface, or a rectangle of it (right and bottom exclusive, clipped to the
// surface), with a 0xRRGGBB colour. Returns the fill's result: a locked or lost surface fills
// nothing and reports it.
int32_t FillSurface(Surface& surface, uint32_t color);
int32_t FillSurfaceRect(Surface& surface, const Rect& rect, uint32_t color);

// Halves every colour channel of columns left..right-1 of rows top..bottom; the bottom row is
// included (one row more than a fill of the same rectangle). Only pixels on the surface change.
int32_t DarkenRect(Surface& surface, const Rect& rect);

// A one-pixel frame on columns left and right and rows top and bottom, all inclusive. Returns the
// result of the last of its four fills.
int32_t OutlineRect(Surface& surface, const Rect& rect, uint32_t color);

}  // namespace wz
