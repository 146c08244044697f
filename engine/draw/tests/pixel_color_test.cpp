#include "engine/draw/pixel_color.h"

#include <gtest/gtest.h>

namespace wz {
namespace {

TEST(PixelColorTest, ColorToPixelInEveryFormat) {
  struct Case {
    PixelFormat format;
    uint32_t color;
    uint32_t pixel;
  } cases[] = {
      {PixelFormat::kRgb565, 0xFFFFFF, 0xFFFF},   {PixelFormat::kRgb565, 0xFF0000, 0xF800},
      {PixelFormat::kRgb565, 0x00FF00, 0x07E0},   {PixelFormat::kRgb565, 0x0000FF, 0x001F},
      {PixelFormat::kRgb565, 0x080400, 0x0820},   {PixelFormat::kRgb555, 0xFFFFFF, 0x7FFF},
      {PixelFormat::kRgb555, 0x00FF00, 0x03E0},   {PixelFormat::kArgb1555, 0xFFFFFF, 0x7FFF},
      {PixelFormat::kArgb4444, 0xFFFFFF, 0x0FFF}, {PixelFormat::kArgb4444, 0x10F020, 0x01F2},
      {PixelFormat::kRgb888, 0x123456, 0x123456}, {PixelFormat::kArgb8888, 0x123456, 0x123456},
      {PixelFormat::kZ16, 0x123456, 0x123456},    {PixelFormat::kZ32, 0xFFFFFF, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    const Surface s = *Surface::Create(1, 1, c.format);
    EXPECT_EQ(ColorToPixel(s, c.color), c.pixel)
        << PixelFormatName(c.format) << " " << std::hex << c.color;
  }
}

TEST(PixelColorTest, PaletteEntriesBecomePixelsWithAlphaOnlyWhenAsked) {
  const PaletteEntry entry{0x10, 0x20, 0x30, 0x40};  // B, G, R, x
  struct Case {
    PixelFormat format;
    bool opaque;
    uint32_t pixel;
  } cases[] = {
      {PixelFormat::kRgb565, true, (0x30 >> 3) << 11 | (0x20 >> 2) << 5 | (0x10 >> 3)},
      {PixelFormat::kRgb555, true, (0x30 >> 3) << 10 | (0x20 >> 3) << 5 | (0x10 >> 3)},
      {PixelFormat::kArgb1555, false, (0x30 >> 3) << 10 | (0x20 >> 3) << 5 | (0x10 >> 3)},
      {PixelFormat::kArgb1555, true, 0x8000 | (0x30 >> 3) << 10 | (0x20 >> 3) << 5 | (0x10 >> 3)},
      {PixelFormat::kArgb4444, true, 0xF000 | 0x0321},
      {PixelFormat::kRgb888, true, 0x302010},
      {PixelFormat::kArgb8888, true, 0x40302010},
      {PixelFormat::kZ16, true, 0},
  };
  for (const Case& c : cases) {
    const PixelTable table = MakePixelTable({&entry, 1}, DescribePixelFormat(c.format), c.opaque);
    EXPECT_EQ(table[0], c.pixel) << PixelFormatName(c.format);
    EXPECT_EQ(table[1], 0u);  // past the palette
  }
}

}  // namespace
}  // namespace wz
