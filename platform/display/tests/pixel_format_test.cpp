#include "platform/display/pixel_format.h"

#include <gtest/gtest.h>

namespace wz {
namespace {

TEST(PixelFormatTest, DescriptionsMatchTheLayouts) {
  EXPECT_EQ(DescribePixelFormat(PixelFormat::kRgb565).green_mask, 0x07E0u);
  EXPECT_EQ(DescribePixelFormat(PixelFormat::kRgb555).green_mask, 0x03E0u);
  EXPECT_EQ(DescribePixelFormat(PixelFormat::kArgb1555).alpha_mask, 0x8000u);
  EXPECT_EQ(DescribePixelFormat(PixelFormat::kArgb4444).alpha_mask, 0xF000u);
  EXPECT_EQ(DescribePixelFormat(PixelFormat::kRgb888).bytes_per_pixel, 3u);
  EXPECT_EQ(DescribePixelFormat(PixelFormat::kZ24).z_bits, 24u);
  for (PixelFormat f : kAllPixelFormats) {
    const PixelFormatInfo info = DescribePixelFormat(f);
    EXPECT_EQ(info.bits_per_pixel, info.bytes_per_pixel * 8) << PixelFormatName(f);
  }
}

TEST(PixelFormatTest, PixelValuesWidenToEightBitChannels) {
  struct Case {
    PixelFormat format;
    uint32_t value;
    uint32_t rgb;
  } cases[] = {
      {PixelFormat::kRgb565, 0xFFFF, 0xFFFFFF}, {PixelFormat::kRgb565, 0xF800, 0xFF0000},
      {PixelFormat::kRgb565, 0x07E0, 0x00FF00}, {PixelFormat::kRgb555, 0x7FFF, 0xFFFFFF},
      {PixelFormat::kArgb1555, 0x801F, 0x0000FF}, {PixelFormat::kArgb4444, 0xF0F0, 0x00FF00},
      {PixelFormat::kRgb888, 0x123456, 0x123456}, {PixelFormat::kArgb8888, 0xFF102030, 0x102030},
      {PixelFormat::kZ16, 0xFFFF, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PixelValueToRgb(c.format, c.value), c.rgb) << PixelFormatName(c.format);
  }
}

TEST(PixelFormatTest, ValuesAreLittleEndian) {
  uint8_t bytes[4] = {};
  WritePixelValue(bytes, 3, 0xAABBCC);
  EXPECT_EQ(bytes[0], 0xCC);
  EXPECT_EQ(bytes[2], 0xAA);
  EXPECT_EQ(bytes[3], 0);
  EXPECT_EQ(ReadPixelValue(bytes, 3), 0xAABBCCu);
}

}  // namespace
}  // namespace wz
