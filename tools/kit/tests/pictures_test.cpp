#include <gtest/gtest.h>

#include <set>

#include "engine/files/palette_image.h"
#include "tools/kit/canvas.h"
#include "tools/kit/palette_quantizer.h"

namespace wz {
namespace {

TEST(PaletteQuantizer, FewColoursStayExactAndTransparencyBecomesTheKey) {
  Canvas canvas(8, 4);
  canvas.FillRect(0, 0, 4, 4, {200, 40, 40, 255});
  canvas.FillRect(4, 0, 2, 4, {16, 120, 248, 255});
  const PaletteImage image = ToPaletteImage(canvas);
  const Canvas back = FromPaletteImage(image);
  EXPECT_EQ(image.header.key_index, kKitKeyIndex);
  EXPECT_EQ(back.At(0, 0), (Rgba{200, 40, 40, 255}));
  EXPECT_EQ(back.At(5, 3), (Rgba{16, 120, 248, 255}));
  EXPECT_EQ(back.At(7, 0).a, 0);  // never painted: transparent
}

// A picture with far more colours than a palette holds still maps every opaque pixel to an opaque
// colour near its own, and never to the key.
TEST(PaletteQuantizer, ManyColoursShareAPaletteWithoutTheKey) {
  Canvas canvas(256, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 256; ++x) {
      canvas.Set(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y * 4), static_cast<uint8_t>(255 - x), 255});
    }
  }
  canvas.Set(3, 3, {kKitKeyColour.red, kKitKeyColour.green, kKitKeyColour.blue, 255});  // opaque
  const PaletteImage image = ToPaletteImage(canvas);
  PaletteImage decoded = image;
  ASSERT_EQ(DecodeImage(decoded), kImageOk);
  EXPECT_LE(image.header.palette_count, 256);
  for (uint8_t index : decoded.pixels) ASSERT_NE(index, kKitKeyIndex);
  const Canvas back = FromPaletteImage(image);
  int worst = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 256; ++x) {
      if (x == 3 && y == 3) continue;  // a lone outlier shares its colour with the nearest box
      const Rgba a = canvas.At(x, y), b = back.At(x, y);
      worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
  }
  EXPECT_LE(worst, 40);
}

TEST(Canvas, ShapesStayInsideThePictureAndCoverTheirArea) {
  Canvas canvas(20, 20);
  canvas.FillCircle(10, 10, 5, {255, 255, 255, 255});
  canvas.FillCircle(-30, 50, 8, {255, 0, 0, 255});  // wholly outside: nothing happens
  canvas.Line(-5, -5, 40, 40, 3, {0, 255, 0, 255});
  EXPECT_EQ(canvas.At(10, 4).a, 0);
  EXPECT_EQ(canvas.At(13, 10), (Rgba{255, 255, 255, 255}));
  EXPECT_EQ(canvas.At(19, 19), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(canvas.At(0, 19).a, 0);
}

}  // namespace
}  // namespace wz
