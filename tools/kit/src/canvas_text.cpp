#include "tools/kit/canvas_text.h"

namespace wz::tools {

namespace {

void Stamp(Canvas& canvas, const TextInk& ink, int32_t x, int32_t y, Rgba colour) {
  for (int32_t j = 0; j < ink.height; ++j) {
    for (int32_t i = 0; i < ink.width; ++i) {
      if (ink.mask[static_cast<size_t>(j) * ink.width + i]) {
        canvas.Blend(x + ink.offset_x + i, y + ink.offset_y + j, colour);
      }
    }
  }
}

// The Japanese faces have no bold of their own, and made bold their small kanji close up into
// blots: captions of up to 16 pixels stay regular there.
FontRequest Drawn(const TextRenderer& renderer, FontRequest font) {
  if (renderer.GetCodePage() == CodePage::kCp932 && font.height <= 16) font.bold = false;
  return font;
}

}  // namespace

void DrawCaption(Canvas& canvas, TextRenderer& renderer, const CaptionStyle& style,
                 std::string_view text, int32_t x, int32_t y) {
  const TextInk ink = renderer.Render(Drawn(renderer, style.font), text);
  if (style.outline.a > 0) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (dx != 0 || dy != 0) Stamp(canvas, ink, x + dx, y + dy, style.outline);
      }
    }
  }
  if (style.shadow.a > 0) Stamp(canvas, ink, x + 1, y + 1, style.shadow);
  Stamp(canvas, ink, x, y, style.colour);
}

void DrawCaptionCentred(Canvas& canvas, TextRenderer& renderer, const CaptionStyle& style,
                        std::string_view text, int32_t cx, int32_t cy) {
  const TextInk ink = renderer.Render(Drawn(renderer, style.font), text);
  DrawCaption(canvas, renderer, style, text, cx - ink.advance / 2, cy - ink.cell_height / 2);
}

}  // namespace wz::tools
