#include "engine/draw/text.h"

#include <algorithm>

#include "engine/draw/pixel_color.h"
#include "platform/display/display_result.h"

namespace wz {

namespace {

FontRequest RequestOf(const FontState& font, bool bold) {
  const std::string_view face(font.face.data(), font.face.size());
  return {std::string(UpToNul(face)), font.width, font.height, bold};
}

}  // namespace

void SetTextFont(FontState& font, CodePage code_page, std::string_view face, int32_t width,
                 int32_t height, uint8_t bold) {
  const std::string_view kept = CutToBytes(code_page, UpToNul(face), font.face.size() - 1);
  font.face.fill('\0');
  std::copy(kept.begin(), kept.end(), font.face.begin());
  font.width = width;
  font.height = height;
  font.bold = bold;
}

void DrawTextAt(TextRenderer& renderer, const FontState& font, Surface& surface, int32_t x,
                int32_t y, uint32_t color, std::string_view text, int32_t alignment) {
  const TextInk ink = renderer.Render(RequestOf(font, font.bold != 0), text);
  if (ink.mask.empty()) return;
  SurfaceLock lock;
  if (surface.Lock(lock) != kDisplayOk) return;
  const PixelFormatInfo& info = surface.Info();
  if (LayoutOf(info) != PixelLayout::kNone) {
    int64_t left = x;
    if ((alignment & kTextAlignCenter) == kTextAlignCenter) {
      left -= ink.advance / 2;
    } else if ((alignment & kTextAlignRight) == kTextAlignRight) {
      left -= ink.advance;
    }
    const uint32_t pixel = ColorToPixel(surface, color);
    const uint32_t bpp = info.bytes_per_pixel;
    const int64_t origin_x = left + ink.offset_x;
    const int64_t origin_y = int64_t{y} + ink.offset_y;
    const int64_t first_row = std::max<int64_t>(0, -origin_y);
    const int64_t last_row = std::min<int64_t>(ink.height, int64_t{lock.height} - origin_y);
    const int64_t first_column = std::max<int64_t>(0, -origin_x);
    const int64_t last_column = std::min<int64_t>(ink.width, int64_t{lock.width} - origin_x);
    for (int64_t row = first_row; row < last_row; ++row) {
      const uint8_t* mask = ink.mask.data() + size_t(row) * ink.width;
      uint8_t* line = lock.bits + size_t(origin_y + row) * lock.pitch;
      for (int64_t column = first_column; column < last_column; ++column) {
        if (mask[column] != 0) WritePixelValue(line + size_t(origin_x + column) * bpp, bpp, pixel);
      }
    }
  }
  surface.Unlock();
}

int32_t MeasureText(TextRenderer& renderer, const FontState& font, std::string_view text) {
  const FontRequest request = RequestOf(font, false);
  text = UpToNul(text);
  if (font.bold == 0) return renderer.Measure(request, text);
  int32_t width = 0;
  for (size_t i = 0; i < text.size();) {
    // Characters as the code page has them: a CP932 half-width katakana is one byte although it
    // lies above 0x80. A lead byte at the very end of the text stands alone.
    const size_t length = CharLengthAt(renderer.GetCodePage(), text, i);
    width += renderer.Measure(request, text.substr(i, length)) + 1;
    i += length;
  }
  return width;
}

}  // namespace wz
