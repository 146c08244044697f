#include "engine/draw/line.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "draw_fixtures.h"
#include "engine/draw/pixel_color.h"
#include "platform/display/display_result.h"

namespace wz {
namespace {

using namespace draw_test;

// The walk as the game describes it, step by step, recording every plotted point.
std::vector<std::pair<int64_t, int64_t>> ReferenceWalk(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
  const int64_t dx = x1 - x0, dy = y1 - y0;
  const int64_t sx = (dx > 0) - (dx < 0), sy = (dy > 0) - (dy < 0);
  const int64_t ax = dx ? std::abs(dx) + 1 : 0, ay = dy ? std::abs(dy) + 1 : 0;
  const int64_t steps = std::max(ax, ay);
  std::vector<std::pair<int64_t, int64_t>> points;
  int64_t ex = 0, ey = 0, x = x0, y = y0;
  for (int64_t i = 0; i < steps; ++i) {
    points.emplace_back(x, y);
    ex += ax;
    ey += ay;
    if (ex > steps) { ex -= steps; x += sx; }
    if (ey > steps) { ey -= steps; y += sy; }
  }
  return points;
}

std::set<std::pair<int, int>> Inked(const Surface& s) {
  std::set<std::pair<int, int>> inked;
  for (uint32_t y = 0; y < s.Height(); ++y)
    for (uint32_t x = 0; x < s.Width(); ++x)
      if (s.ReadPixel(int(x), int(y)) != 0) inked.emplace(int(x), int(y));
  return inked;
}

TEST(LineTest, FirstPixelTwiceAndTheEndLeftOut) {
  Surface s = Filled(10, 10, PixelFormat::kRgb565, 0);
  ASSERT_EQ(DrawLine(s, 0, 0, 3, 0, 0xFFFFFF), kDisplayOk);
  EXPECT_EQ(Inked(s), (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}}));
  const auto walk = ReferenceWalk(0, 0, 3, 0);
  ASSERT_EQ(walk.size(), 4u);
  EXPECT_EQ(walk[0], walk[1]);

  Surface dot = Filled(10, 10, PixelFormat::kRgb565, 0);
  ASSERT_EQ(DrawLine(dot, 5, 5, 5, 5, 0xFFFFFF), kDisplayOk);
  EXPECT_TRUE(Inked(dot).empty());
}

TEST(LineTest, MatchesTheStepByStepWalkWithClipping) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(-30, 60);
  for (int trial = 0; trial < 400; ++trial) {
    const int x0 = coordinate(random), y0 = coordinate(random);
    const int x1 = coordinate(random), y1 = coordinate(random);
    const Rect clip{coordinate(random) / 2, coordinate(random) / 2, 20 + coordinate(random), 25};
    const bool use_clip = trial % 2 == 0;
    Surface s = Filled(32, 24, PixelFormat::kRgb565, 0);
    ASSERT_EQ(DrawLineClipped(s, x0, y0, x1, y1, 0xFFFFFF, clip, use_clip), kDisplayOk);
    const Rect area = use_clip ? Intersect(clip, s.Bounds()) : s.Bounds();
    std::set<std::pair<int, int>> expected;
    for (const auto& [x, y] : ReferenceWalk(x0, y0, x1, y1)) {
      if (x >= area.left && x < area.right && y >= area.top && y < area.bottom) expected.emplace(int(x), int(y));
    }
    ASSERT_EQ(Inked(s), expected) << x0 << "," << y0 << " -> " << x1 << "," << y1;
  }
}

TEST(LineTest, FarEndpointsFinishAndDrawTheVisiblePart) {
  Surface s = Filled(100, 100, PixelFormat::kRgb565, 0);
  ASSERT_EQ(DrawLine(s, INT32_MIN, 0, INT32_MAX, 0, 0xFFFFFF), kDisplayOk);
  EXPECT_EQ(Inked(s).size(), 100u);
  Surface diagonal = Filled(100, 100, PixelFormat::kRgb565, 0);
  ASSERT_EQ(DrawLine(diagonal, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 0xFFFFFF), kDisplayOk);
  EXPECT_EQ(diagonal.ReadPixel(50, 50), 0xFFFFu);
  Surface steep = Filled(100, 100, PixelFormat::kRgb565, 0);
  ASSERT_EQ(DrawLine(steep, 40, INT32_MAX, 60, INT32_MIN, 0xFFFFFF), kDisplayOk);
  EXPECT_EQ(Inked(steep).size(), 100u);  // one pixel per row
}

TEST(LineTest, ClipRectangleBeyondTheSurfaceStillWritesOnlyTheSurface) {
  Surface s = Filled(10, 10, PixelFormat::kArgb8888, 0);
  ASSERT_EQ(DrawLineClipped(s, -50, 5, 50, 5, 0x123456, {-100, -100, 100, 100}, true), kDisplayOk);
  EXPECT_EQ(Inked(s).size(), 10u);
}

TEST(LineTest, PixelValueFollowsTheFormat) {
  for (PixelFormat format : kColorFormats) {
    Surface s = Filled(4, 1, format, 0);
    ASSERT_EQ(DrawLine(s, 0, 0, 3, 0, 0xFF8000), kDisplayOk);
    EXPECT_EQ(s.ReadPixel(0, 0), ColorToPixel(s, 0xFF8000)) << PixelFormatName(format);
  }
  Surface z = Filled(4, 1, PixelFormat::kZ16, 0);
  ASSERT_EQ(DrawLine(z, 0, 0, 3, 0, 0xFF8000), kDisplayOk);
  EXPECT_TRUE(Inked(z).empty());
}

TEST(LineTest, LockFailureIsReturned) {
  Surface s = Filled(4, 4, PixelFormat::kRgb565, 0);
  s.MarkLost();
  EXPECT_EQ(DrawLine(s, 0, 0, 3, 3, 0xFFFFFF), kDisplayErrSurfaceLost);
}

}  // namespace
}  // namespace wz
