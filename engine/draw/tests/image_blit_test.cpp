#include "engine/draw/image_blit.h"

#include <gtest/gtest.h>

#include "draw_fixtures.h"
#include "engine/draw/pixel_color.h"
#include "platform/display/display_result.h"

namespace wz {
namespace {

using namespace draw_test;

constexpr uint32_t kBackground = 0x0421;

uint32_t ColorBits(const Surface& s, uint32_t pixel) {
  return pixel & ~s.Info().alpha_mask;
}

TEST(ImageBlitTest, RunLengthAndKeyedBlitsDrawTheSamePictureAtEveryEdge) {
  const PaletteImage coded = CodedImage(13, 9);
  const PaletteImage decoded = DecodedImage(13, 9);
  const struct {
    int32_t x, y;
  } positions[] = {{2, 3}, {-5, 1}, {1, -4}, {14, 2}, {3, 8}, {-12, -8}, {19, 11}, {20, 0}, {0, 12}};
  for (PixelFormat format : kColorFormats) {
    for (const auto& p : positions) {
      SCOPED_TRACE(std::string(PixelFormatName(format)) + " at " + std::to_string(p.x) + "," +
                   std::to_string(p.y));
      Surface by_runs = Filled(20, 12, format, kBackground);
      Surface by_key = Filled(20, 12, format, kBackground);
      EXPECT_EQ(BlitImage(by_runs, coded, p.x, p.y), kBlitDrawn);
      const int32_t keyed = BlitImage(by_key, decoded, p.x, p.y);
      const bool visible = p.x < 20 && p.y < 12 && p.x + 13 > 0 && p.y + 9 > 0;
      EXPECT_EQ(keyed, visible ? kBlitDrawn : kBlitNothingToDraw);
      EXPECT_FALSE(by_runs.IsLocked());
      EXPECT_FALSE(by_key.IsLocked());
      for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 20; ++x) {
          const uint32_t runs_pixel = by_runs.ReadPixel(x, y);
          ASSERT_EQ(ColorBits(by_runs, runs_pixel), ColorBits(by_key, by_key.ReadPixel(x, y)))
              << x << "," << y;
          // Pictures drawn from their runs are opaque; keyed ones keep the platform's zero alpha.
          if (runs_pixel != kBackground && by_runs.Info().alpha_mask != 0 &&
              format != PixelFormat::kArgb8888) {
            EXPECT_EQ(runs_pixel & by_runs.Info().alpha_mask, by_runs.Info().alpha_mask);
          }
        }
      }
    }
  }
}

TEST(ImageBlitTest, KeyedBlitShowsTheRightColumnsAndLeavesKeyPixels) {
  const PaletteImage image = DecodedImage(30, 4);
  Surface s = Filled(40, 6, PixelFormat::kRgb565, kBackground);
  ASSERT_EQ(BlitImageKeyed(s, image, -10, 0), kBlitDrawn);
  const PixelTable table = MakePixelTable(image.palette, s.Info(), false);
  for (int x = 0; x < 20; ++x) {
    const uint8_t index = image.pixels[size_t(x + 10)];
    EXPECT_EQ(s.ReadPixel(x, 0), index == 0 ? kBackground : table[index]) << x;
  }
  EXPECT_EQ(s.ReadPixel(20, 0), kBackground);
}

TEST(ImageBlitTest, KeyedBlitOffTheSurfaceDrawsNothingAndUnlocks) {
  const PaletteImage image = DecodedImage(8, 8);
  Surface s = Filled(16, 16, PixelFormat::kArgb8888, 7);
  for (int32_t x : {16, 100, -8, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(BlitImageKeyed(s, image, x, 0), kBlitNothingToDraw) << x;
    EXPECT_FALSE(s.IsLocked());
  }
  EXPECT_TRUE(SamePixels(s, Filled(16, 16, PixelFormat::kArgb8888, 7)));
}

TEST(ImageBlitTest, SourceRectangleIsKeptOnThePicture) {
  const PaletteImage image = DecodedImage(6, 6);
  Surface whole = Filled(12, 12, PixelFormat::kRgb565, kBackground);
  ASSERT_EQ(BlitImageKeyed(whole, image, 3, 3), kBlitDrawn);
  // A rectangle reaching past every side of the picture draws the picture where it belongs.
  Surface beyond = Filled(12, 12, PixelFormat::kRgb565, kBackground);
  const Rect oversize{-3, -3, 100, 100};
  ASSERT_EQ(BlitImageKeyed(beyond, image, 0, 0, &oversize), kBlitDrawn);
  EXPECT_TRUE(SamePixels(whole, beyond));
  const Rect part{2, 1, 4, 3};
  Surface partial = Filled(12, 12, PixelFormat::kRgb565, kBackground);
  ASSERT_EQ(BlitImageKeyed(partial, image, 0, 0, &part), kBlitDrawn);
  EXPECT_EQ(partial.ReadPixel(0, 0), whole.ReadPixel(5, 4));
  EXPECT_EQ(partial.ReadPixel(2, 0), kBackground);
  const Rect inverted{4, 0, 2, 2};
  EXPECT_EQ(BlitImageKeyed(partial, image, 0, 0, &inverted), kBlitNothingToDraw);
}

TEST(ImageBlitTest, KeyedBlitRefusesAPictureThatIsStillCoded) {
  Surface s = Filled(8, 8, PixelFormat::kRgb565, 0);
  EXPECT_EQ(BlitImageKeyed(s, CodedImage(8, 8), 0, 0), kDisplayErrInvalidParams);
  EXPECT_FALSE(s.IsLocked());
}

TEST(ImageBlitTest, RunsFollowTheStreamAcrossRows) {
  // Width 4: skip 3, literal 3 (crosses into row 1 at column 0), skip 0, literal 1.
  const PaletteImage image = ImageWithRuns(4, 3, {3, 3, 10, 11, 12, 0, 1, 13});
  Surface s = Filled(6, 4, PixelFormat::kRgb888, 0xABCDEF);
  ASSERT_EQ(BlitImageRle(s, image, 1, 0), kBlitDrawn);
  const PixelTable table = MakePixelTable(image.palette, s.Info(), true);
  EXPECT_EQ(s.ReadPixel(1, 0), 0xABCDEFu);  // skipped
  EXPECT_EQ(s.ReadPixel(3, 0), 0xABCDEFu);
  EXPECT_EQ(s.ReadPixel(4, 0), table[10]);
  EXPECT_EQ(s.ReadPixel(5, 0), 0xABCDEFu);  // right of the picture: never written
  EXPECT_EQ(s.ReadPixel(1, 1), table[11]);
  EXPECT_EQ(s.ReadPixel(2, 1), table[12]);
  EXPECT_EQ(s.ReadPixel(3, 1), table[13]);
}

TEST(ImageBlitTest, RunsPastThePictureOrTheDataAreCut) {
  // A literal run longer than the data left, then nothing: only the bytes present draw.
  const PaletteImage short_data = ImageWithRuns(2, 2, {0, 200, 5, 6});
  Surface s = Filled(4, 4, PixelFormat::kRgb565, kBackground);
  ASSERT_EQ(BlitImageRle(s, short_data, 0, 0), kBlitDrawn);
  EXPECT_NE(s.ReadPixel(1, 0), kBackground);
  EXPECT_EQ(s.ReadPixel(0, 1), kBackground);
  // More literal pixels than the picture holds: the rest is not drawn below it.
  const PaletteImage overlong = ImageWithRuns(2, 1, {0, 5, 1, 2, 3, 4, 5});
  Surface t = Filled(4, 4, PixelFormat::kRgb565, kBackground);
  ASSERT_EQ(BlitImageRle(t, overlong, 0, 0), kBlitDrawn);
  EXPECT_EQ(t.ReadPixel(0, 1), kBackground);
  EXPECT_EQ(t.ReadPixel(2, 0), kBackground);
}

TEST(ImageBlitTest, PictureLargerThanTheSurfaceStaysInside) {
  const PaletteImage big = CodedImage(64, 48);
  Surface s = Filled(10, 10, PixelFormat::kRgb565, kBackground);
  ASSERT_EQ(BlitImageRle(s, big, -3, -2), kBlitDrawn);
  Surface reference = Filled(10, 10, PixelFormat::kRgb565, kBackground);
  ASSERT_EQ(BlitImageKeyed(reference, DecodedImage(64, 48), -3, -2), kBlitDrawn);
  EXPECT_TRUE(SamePixels(s, reference));
}

TEST(ImageBlitTest, LockFailureIsReportedAndDepthSurfacesAreLeftAlone) {
  Surface locked = Filled(8, 8, PixelFormat::kRgb565, 0);
  SurfaceLock lock;
  ASSERT_EQ(locked.Lock(lock), kDisplayOk);
  EXPECT_EQ(BlitImage(locked, CodedImage(4, 4), 0, 0), kDisplayErrSurfaceBusy);
  EXPECT_EQ(BlitImage(locked, DecodedImage(4, 4), 0, 0), kDisplayErrSurfaceBusy);
  locked.Unlock();
  for (PixelFormat depth : {PixelFormat::kZ16, PixelFormat::kZ24, PixelFormat::kZ32}) {
    Surface z = Filled(8, 8, depth, 5);
    BlitImage(z, CodedImage(4, 4), 0, 0);
    BlitImage(z, DecodedImage(4, 4), 0, 0);
    EXPECT_TRUE(SamePixels(z, Filled(8, 8, depth, 5)));
  }
}

}  // namespace
}  // namespace wz
