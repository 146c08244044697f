#pragma once

#include <vector>

#include "engine/files/image_writer.h"
#include "engine/files/palette_image.h"
#include "platform/display/surface.h"

namespace wz::draw_test {

// A palette whose entry i is (R, G, B) = (i, 255 - i, i / 2), so every index draws differently.
inline std::vector<PaletteEntry> RampPalette() {
  std::vector<PaletteEntry> palette(256);
  for (int i = 0; i < 256; ++i) {
    palette[i] = {uint8_t(i / 2), uint8_t(255 - i), uint8_t(i), uint8_t(0x80)};
  }
  return palette;
}

// A width x height picture with key index 0: a diagonal band of key pixels and a different index
// everywhere else.
inline std::vector<uint8_t> PatternPixels(uint16_t width, uint16_t height) {
  std::vector<uint8_t> pixels(size_t(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[size_t(y) * width + x] = ((x + y) % 5 == 0) ? 0 : uint8_t(1 + (x * 7 + y * 13) % 250);
  return pixels;
}

inline PaletteImage CodedImage(uint16_t width, uint16_t height) {
  const auto palette = RampPalette();
  return *MakePaletteImage(width, height, 0, palette, PatternPixels(width, height));
}

inline PaletteImage DecodedImage(uint16_t width, uint16_t height) {
  PaletteImage image = CodedImage(width, height);
  DecodeImage(image);
  return image;
}

// A coded picture with the given raw run-length data.
inline PaletteImage ImageWithRuns(uint16_t width, uint16_t height, std::vector<uint8_t> runs) {
  PaletteImage image;
  image.header.magic = kImageMagic;
  image.header.width = width;
  image.header.height = height;
  image.header.palette_count = 256;
  image.header.data_size = uint32_t(runs.size());
  image.palette = RampPalette();
  image.pixels = std::move(runs);
  image.coded = 1;
  return image;
}

inline Surface Filled(uint32_t w, uint32_t h, PixelFormat format, uint32_t value) {
  Surface s = *Surface::Create(w, h, format);
  s.Fill(nullptr, value);
  return s;
}

inline bool SamePixels(const Surface& a, const Surface& b) {
  for (uint32_t y = 0; y < a.Height(); ++y)
    for (uint32_t x = 0; x < a.Width(); ++x)
      if (a.ReadPixel(int(x), int(y)) != b.ReadPixel(int(x), int(y))) return false;
  return true;
}

inline constexpr PixelFormat kColorFormats[] = {
    PixelFormat::kRgb565,   PixelFormat::kRgb555,  PixelFormat::kArgb1555,
    PixelFormat::kArgb4444, PixelFormat::kRgb888, PixelFormat::kArgb8888};

}  // namespace wz::draw_test
