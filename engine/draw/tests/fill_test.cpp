#include "engine/draw/fill.h"

#include <gtest/gtest.h>

#include "draw_fixtures.h"
#include "engine/draw/pixel_color.h"
#include "platform/display/display_result.h"

namespace wz {
namespace {

using namespace draw_test;

TEST(FillTest, FillsUseTheSurfacesPixelValue) {
  for (PixelFormat format : kColorFormats) {
    Surface s = Filled(20, 10, format, 0);
    ASSERT_EQ(FillSurface(s, 0xFF8040), kDisplayOk);
    const uint32_t expected = ColorToPixel(s, 0xFF8040);
    EXPECT_EQ(s.ReadPixel(19, 9), expected) << PixelFormatName(format);
    ASSERT_EQ(FillSurfaceRect(s, {15, 5, 40, 40}, 0x000000), kDisplayOk);
    EXPECT_EQ(s.ReadPixel(15, 5), 0u);
    EXPECT_EQ(s.ReadPixel(14, 5), expected);
    EXPECT_EQ(s.ReadPixel(15, 4), expected);
  }
}

TEST(FillTest, FillOfALockedSurfaceFailsAndFillsNothing) {
  Surface s = Filled(4, 4, PixelFormat::kRgb565, 0);
  SurfaceLock lock;
  ASSERT_EQ(s.Lock(lock), kDisplayOk);
  EXPECT_EQ(FillSurface(s, 0xFFFFFF), kDisplayErrSurfaceBusy);
  s.Unlock();
  EXPECT_EQ(s.ReadPixel(0, 0), 0u);
}

TEST(FillTest, DarkenHalvesEveryChannelIncludingTheBottomRow) {
  struct Case {
    PixelFormat format;
    uint32_t before;
    uint32_t after;
  } cases[] = {
      {PixelFormat::kRgb565, 0xFFFF, 0x7BEF},         {PixelFormat::kRgb555, 0x7FFF, 0x3DEF},
      {PixelFormat::kArgb1555, 0xFFFF, 0x3DEF},       {PixelFormat::kArgb4444, 0xFFFF, 0x7777},
      {PixelFormat::kRgb888, 0xFF8001, 0x7F4000},     {PixelFormat::kArgb8888, 0xFFFF8001, 0x7F7F4000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(PixelFormatName(c.format));
    Surface s = Filled(30, 30, c.format, c.before);
    ASSERT_EQ(DarkenRect(s, {10, 10, 20, 20}), kDisplayOk);
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 30; ++x) {
        const bool covered = x >= 10 && x < 20 && y >= 10 && y <= 20;
        ASSERT_EQ(s.ReadPixel(x, y), covered ? c.after : c.before) << x << "," << y;
      }
    }
  }
}

TEST(FillTest, DarkenNeverLeavesTheSurface) {
  const Rect rects[] = {{0, 0, 8, 8}, {-4, -4, 100, 100}, {5, 7, 8, 8}, {6, 6, 2, 2}};
  for (const Rect& r : rects) {
    Surface s = Filled(8, 8, PixelFormat::kRgb565, 0xFFFF);
    ASSERT_EQ(DarkenRect(s, r), kDisplayOk);
    EXPECT_FALSE(s.IsLocked());
  }
  Surface s = Filled(8, 8, PixelFormat::kRgb565, 0xFFFF);
  ASSERT_EQ(DarkenRect(s, {0, 6, 8, 8}), kDisplayOk);
  EXPECT_EQ(s.ReadPixel(0, 7), 0x7BEFu);  // the last row, darkened once
  EXPECT_EQ(s.ReadPixel(0, 5), 0xFFFFu);
}

TEST(FillTest, OutlineIsAClosedFrameOnBothEdges) {
  for (PixelFormat format : kColorFormats) {
    Surface s = Filled(30, 30, format, 0);
    OutlineRect(s, {10, 10, 20, 20}, 0xFFFFFF);
    const uint32_t white = ColorToPixel(s, 0xFFFFFF);
    int inked = 0;
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 30; ++x) {
        const bool on_frame = ((x == 10 || x == 20) && y >= 10 && y <= 20) ||
                              ((y == 10 || y == 20) && x >= 10 && x <= 20);
        ASSERT_EQ(s.ReadPixel(x, y), on_frame ? white : 0u) << PixelFormatName(format) << x << "," << y;
        inked += on_frame;
      }
    }
    EXPECT_EQ(inked, 40);
  }
}

TEST(FillTest, OutlineAtTheLimitsOfTheCoordinatesStaysInside) {
  Surface s = Filled(8, 8, PixelFormat::kRgb565, 0);
  EXPECT_EQ(OutlineRect(s, {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, 0xFFFFFF), kDisplayOk);
  EXPECT_EQ(s.ReadPixel(3, 3), 0u);
}

}  // namespace
}  // namespace wz
