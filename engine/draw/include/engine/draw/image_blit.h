#pragma once

#include <cstdint>

#include "engine/files/palette_image.h"
#include "platform/display/rect.h"
#include "platform/display/surface.h"

namespace wz {

// Results of the picture blits besides the surface's lock failures (negative).
inline constexpr int32_t kBlitDrawn = 0;
inline constexpr int32_t kBlitNothingToDraw = 1;

// Draws a picture with its top-left corner at (x, y): a still run-length coded picture through
// BlitImageRle (the source rectangle is then not used), a decoded one through BlitImageKeyed.
int32_t BlitImage(Surface& surface, const PaletteImage& image, int32_t x, int32_t y,
                  const Rect* source = nullptr);

// Draws a run-length coded picture straight from its runs: skip runs leave the surface as it
// was, literal runs write their palette colours. The runs fill the picture row after row as one
// stream, exactly as decoding would; whatever falls outside the surface is not written.
int32_t BlitImageRle(Surface& surface, const PaletteImage& image, int32_t x, int32_t y);

// Draws the `source` rectangle (the whole picture when null) of a decoded picture at (x, y);
// pixels holding the key index leave the surface as it was. The rectangle is limited to the
// picture and the drawing to the surface; kBlitNothingToDraw when nothing remains. A picture whose
// pixels are not decoded draws nothing and gives kDisplayErrInvalidParams.
int32_t BlitImageKeyed(Surface& surface, const PaletteImage& image, int32_t x, int32_t y,
                       const Rect* source = nullptr);

}  // namespace wz
