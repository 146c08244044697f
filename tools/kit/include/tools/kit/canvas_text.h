#pragma once

#include <string_view>

#include "platform/text/text_renderer.h"
#include "tools/kit/canvas.h"

namespace wz::tools {

// Captions painted into the kit's pictures through the same text layer the game draws with.
// Text is in the renderer's code page.
struct CaptionStyle {
  FontRequest font;
  Rgba colour = {255, 255, 255, 255};
  Rgba outline = kClear;  // drawn one pixel around the text when opaque
  Rgba shadow = kClear;   // drawn one pixel down and right when opaque
};

void DrawCaption(Canvas& canvas, TextRenderer& renderer, const CaptionStyle& style,
                 std::string_view text, int32_t x, int32_t y);
// Centred on (cx, cy): horizontally on the advance, vertically on the cell.
void DrawCaptionCentred(Canvas& canvas, TextRenderer& renderer, const CaptionStyle& style,
                        std::string_view text, int32_t cx, int32_t cy);

}  // namespace wz::tools
