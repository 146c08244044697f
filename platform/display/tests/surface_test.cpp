#include "platform/display/surface.h"

#include <gtest/gtest.h>

#include "platform/display/display_result.h"

namespace wz {
namespace {

Surface Make(uint32_t w, uint32_t h, PixelFormat format = PixelFormat::kRgb565) {
  return *Surface::Create(w, h, format);
}

// Counts the pixels holding `value`.
int Count(const Surface& s, uint32_t value) {
  int n = 0;
  for (uint32_t y = 0; y < s.Height(); ++y)
    for (uint32_t x = 0; x < s.Width(); ++x) n += s.ReadPixel(int(x), int(y)) == value;
  return n;
}

TEST(SurfaceTest, CreateRefusesHugeSidesAndAcceptsEmpty) {
  EXPECT_FALSE(Surface::Create(Surface::kMaxSide + 1, 1, PixelFormat::kRgb565));
  auto empty = Surface::Create(0, 0, PixelFormat::kRgb565);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->Fill(nullptr, 1), kDisplayOk);
}

TEST(SurfaceTest, PitchIsRowBytesRoundedToFour) {
  EXPECT_EQ(Make(3, 1, PixelFormat::kRgb565).Pitch(), 8u);
  EXPECT_EQ(Make(3, 1, PixelFormat::kRgb888).Pitch(), 12u);
  EXPECT_EQ(Make(5, 1, PixelFormat::kRgb888).Pitch(), 16u);
  EXPECT_EQ(Make(5, 1, PixelFormat::kArgb8888).Pitch(), 20u);
}

TEST(SurfaceTest, LockIsExclusiveAndLostSurfaceRefusesWork) {
  Surface s = Make(4, 4);
  SurfaceLock lock;
  ASSERT_EQ(s.Lock(lock), kDisplayOk);
  EXPECT_EQ(lock.pitch, 8u);
  EXPECT_EQ(s.Lock(lock), kDisplayErrSurfaceBusy);
  EXPECT_EQ(s.Fill(nullptr, 1), kDisplayErrSurfaceBusy);
  EXPECT_EQ(s.Unlock(), kDisplayOk);
  EXPECT_EQ(s.Unlock(), kDisplayErrNotLocked);

  ASSERT_EQ(s.Fill(nullptr, 7), kDisplayOk);
  s.MarkLost();
  EXPECT_EQ(s.Lock(lock), kDisplayErrSurfaceLost);
  EXPECT_EQ(s.Fill(nullptr, 1), kDisplayErrSurfaceLost);
  Surface other = Make(4, 4);
  EXPECT_EQ(other.Blit(nullptr, s, nullptr), kDisplayErrSurfaceLost);
  EXPECT_EQ(s.Restore(), kDisplayOk);
  EXPECT_FALSE(s.IsLost());
  EXPECT_EQ(Count(s, 0), 16);
}

TEST(SurfaceTest, FillClipsToSurfaceAndRefusesInvertedRect) {
  for (PixelFormat format : kAllPixelFormats) {
    SCOPED_TRACE(PixelFormatName(format));
    Surface s = Make(10, 8, format);
    const Rect beyond{-5, -5, 3, 2};
    ASSERT_EQ(s.Fill(&beyond, 0x1234), kDisplayOk);
    EXPECT_EQ(Count(s, 0x1234), 3 * 2);
    const Rect far_right{8, 6, 1000, 1000};
    ASSERT_EQ(s.Fill(&far_right, 0x55), kDisplayOk);
    EXPECT_EQ(Count(s, 0x55), 2 * 2);
    const Rect inverted{5, 5, 4, 6};
    EXPECT_EQ(s.Fill(&inverted, 9), kDisplayErrInvalidRect);
    EXPECT_EQ(Count(s, 9), 0);
  }
}

TEST(SurfaceTest, FillWritesWholePixelValueInEveryWidth) {
  Surface s24 = Make(2, 1, PixelFormat::kRgb888);
  ASSERT_EQ(s24.Fill(nullptr, 0x123456), kDisplayOk);
  EXPECT_EQ(s24.ReadPixel(1, 0), 0x123456u);
  EXPECT_EQ(s24.Row(0)[0], 0x56);  // blue byte first
  Surface s32 = Make(1, 1, PixelFormat::kArgb8888);
  ASSERT_EQ(s32.Fill(nullptr, 0x89ABCDEF), kDisplayOk);
  EXPECT_EQ(s32.ReadPixel(0, 0), 0x89ABCDEFu);
}

struct BlitClipCase {
  const char* name;
  Rect dest;
  Rect source;
  Rect expect_written;  // in destination coordinates
};

TEST(SurfaceTest, BlitClipsAtEveryEdgeOfBothSurfaces) {
  const BlitClipCase cases[] = {
      {"inside", {2, 2, 5, 4}, {0, 0, 3, 2}, {2, 2, 5, 4}},
      {"dest left", {-2, 0, 2, 2}, {0, 0, 4, 2}, {0, 0, 2, 2}},
      {"dest top", {0, -3, 2, 1}, {0, 0, 2, 4}, {0, 0, 2, 1}},
      {"dest right", {8, 0, 12, 1}, {0, 0, 4, 1}, {8, 0, 10, 1}},
      {"dest bottom", {0, 7, 1, 10}, {0, 0, 1, 3}, {0, 7, 1, 8}},
      {"source left", {3, 3, 6, 4}, {-2, 0, 1, 1}, {5, 3, 6, 4}},
      {"source right", {0, 0, 4, 1}, {4, 0, 8, 1}, {0, 0, 2, 1}},
      {"source bottom", {0, 0, 1, 4}, {0, 4, 1, 8}, {0, 0, 1, 2}},
      {"wholly outside", {20, 20, 22, 22}, {0, 0, 2, 2}, {0, 0, 0, 0}},
  };
  for (const BlitClipCase& c : cases) {
    SCOPED_TRACE(c.name);
    Surface source = Make(6, 6);
    ASSERT_EQ(source.Fill(nullptr, 0xAAAA), kDisplayOk);
    Surface dest = Make(10, 8);
    ASSERT_EQ(dest.Blit(&c.dest, source, &c.source), kDisplayOk);
    int expected = 0;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 10; ++x) {
        const bool inside = x >= c.expect_written.left && x < c.expect_written.right &&
                            y >= c.expect_written.top && y < c.expect_written.bottom;
        EXPECT_EQ(dest.ReadPixel(x, y), inside ? 0xAAAAu : 0u) << x << "," << y;
        expected += inside;
      }
    }
    EXPECT_EQ(Count(dest, 0xAAAA), expected);
  }
}

TEST(SurfaceTest, BlitCopiesTheRightPixelsAfterClipping) {
  Surface source = Make(4, 1);
  for (int x = 0; x < 4; ++x) {
    const Rect px{x, 0, x + 1, 1};
    ASSERT_EQ(source.Fill(&px, uint32_t(x + 1)), kDisplayOk);
  }
  Surface dest = Make(4, 1);
  const Rect d{-1, 0, 3, 1};
  ASSERT_EQ(dest.Blit(&d, source, nullptr), kDisplayOk);
  EXPECT_EQ(dest.ReadPixel(0, 0), 2u);
  EXPECT_EQ(dest.ReadPixel(2, 0), 4u);
  EXPECT_EQ(dest.ReadPixel(3, 0), 0u);
}

TEST(SurfaceTest, BlitRefusesBadRectanglesAndMixedFormats) {
  Surface a = Make(4, 4);
  Surface b = Make(4, 4);
  const Rect inverted{3, 0, 1, 2};
  const Rect two{0, 0, 2, 2};
  const Rect three{0, 0, 3, 3};
  EXPECT_EQ(a.Blit(&inverted, b, nullptr), kDisplayErrInvalidRect);
  EXPECT_EQ(a.Blit(&two, b, &three), kDisplayErrInvalidRect);
  Surface c = Make(4, 4, PixelFormat::kRgb555);
  EXPECT_EQ(a.Blit(nullptr, c, nullptr), kDisplayErrUnsupported);
}

TEST(SurfaceTest, SourceColorKeySkipsKeyedPixels) {
  Surface source = Make(3, 1, PixelFormat::kArgb8888);
  const Rect mid{1, 0, 2, 1};
  ASSERT_EQ(source.Fill(nullptr, 0x00000000), kDisplayOk);
  ASSERT_EQ(source.Fill(&mid, 0x00FF0000), kDisplayOk);
  source.SetSourceColorKey({0, 0});
  Surface dest = Make(3, 1, PixelFormat::kArgb8888);
  ASSERT_EQ(dest.Fill(nullptr, 0x00123456), kDisplayOk);
  ASSERT_EQ(dest.Blit(nullptr, source, nullptr, true), kDisplayOk);
  EXPECT_EQ(dest.ReadPixel(0, 0), 0x00123456u);
  EXPECT_EQ(dest.ReadPixel(1, 0), 0x00FF0000u);
  ASSERT_EQ(dest.Blit(nullptr, source, nullptr, false), kDisplayOk);
  EXPECT_EQ(dest.ReadPixel(0, 0), 0u);
}

TEST(SurfaceTest, OverlappingBlitWithinOneSurfaceCopiesTheOriginal) {
  Surface s = Make(5, 1);
  for (int x = 0; x < 5; ++x) {
    const Rect px{x, 0, x + 1, 1};
    ASSERT_EQ(s.Fill(&px, uint32_t(x + 1)), kDisplayOk);
  }
  const Rect src{0, 0, 4, 1};
  const Rect dst{1, 0, 5, 1};
  ASSERT_EQ(s.Blit(&dst, s, &src), kDisplayOk);
  for (int x = 0; x < 5; ++x) EXPECT_EQ(s.ReadPixel(x, 0), uint32_t(x == 0 ? 1 : x));
}

}  // namespace
}  // namespace wz
