#pragma once

#include "engine/files/palette_image.h"
#include "tools/kit/canvas.h"

namespace wz::tools {

// The palette index the kit's pictures use as their transparent key, and its colour (never an
// opaque colour of a picture, so keyed textures can tell it apart). A filtered texture mixes the
// key's colour into the edges of what it shows, so the key is a hazy grey-blue that sits quietly
// against the skies the backdrops stand in, rather than a loud colour that would fringe them.
inline constexpr uint8_t kKitKeyIndex = 0;
inline constexpr PaletteEntry kKitKeyColour = {190, 170, 150, 0};  // blue, green, red

// Turns a canvas into a coded palette picture: pixels with alpha below half become the key, the
// others share at most 255 colours chosen by median cut over 15-bit colours.
PaletteImage ToPaletteImage(const Canvas& canvas);

// The colours of a palette picture back on a canvas (the key transparent), for contact sheets.
Canvas FromPaletteImage(const PaletteImage& image);

}  // namespace wz::tools
