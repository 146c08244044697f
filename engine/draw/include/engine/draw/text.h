#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/display/surface.h"
#include "platform/text/text_renderer.h"

namespace wz {

// The font of the game's text drawing, set as a whole by SetTextFont. The face is a NUL-terminated
// name in the system code page.
struct FontState {
  std::array<char, 60> face = {'A', 'r', 'i', 'a', 'l'};
  int32_t width = 8;
  int32_t height = 16;
  uint8_t bold = 0;
};

// Horizontal alignment of DrawTextAt: where (x, y) lies on the text's top edge.
inline constexpr int32_t kTextAlignLeft = 0;
inline constexpr int32_t kTextAlignRight = 2;
inline constexpr int32_t kTextAlignCenter = 6;

// Copies at most 59 bytes of the face (never half a double-byte character) and the sizes.
void SetTextFont(FontState& font, CodePage code_page, std::string_view face, int32_t width,
                 int32_t height, uint8_t bold);

// Draws one line of text (bytes in the system code page, up to a NUL) in a 0xRRGGBB colour with
// a transparent background; (x, y) is the top of the text, at its left end, right end or centre by
// the alignment. Only pixels on the surface are written; a surface that cannot be locked gets
// nothing.
void DrawTextAt(TextRenderer& renderer, const FontState& font, Surface& surface, int32_t x,
                int32_t y, uint32_t color, std::string_view text, int32_t alignment);

// The width of the text in pixels, always measured in the regular weight. With the bold flag of
// the font the text is measured a character at a time (characters of the renderer's code page)
// and each character counts one pixel more, as bold drawing widens it.
int32_t MeasureText(TextRenderer& renderer, const FontState& font, std::string_view text);

}  // namespace wz
