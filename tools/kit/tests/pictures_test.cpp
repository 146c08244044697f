#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "engine/files/palette_image.h"
#include "game/records/club_table.h"
#include "platform/text/text_renderer.h"
#include "tools/kit/canvas.h"
#include "tools/kit/hud_pictures.h"
#include "tools/kit/hud_style.h"
#include "tools/kit/palette_quantizer.h"

namespace wz::tools {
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

struct Spot {
  double x = 0;
  double y = 0;
};

// The mean position of the pixels that pass `keep`; nothing when none does.
template <typename Keep>
std::optional<Spot> Centre(const Canvas& c, Keep keep) {
  double x = 0, y = 0;
  int n = 0;
  for (int32_t py = 0; py < c.height(); ++py) {
    for (int32_t px = 0; px < c.width(); ++px) {
      if (!keep(px, py)) continue;
      x += px;
      y += py;
      ++n;
    }
  }
  if (n == 0) return std::nullopt;
  return Spot{x / n, y / n};
}

// A player stops the gauge by eye at the dial's marks: the gold mark must sit where the gauge
// stands at the full swing, and a white mark where it stands at the best return click.
TEST(ShotDial, ItsMarksSitWhereTheSwingsClicksCountBest) {
  TextRenderer text("ENG");
  std::map<std::string, Canvas> dial;
  for (auto& [name, canvas] : HudControls(text)) {
    if (name == "BShot" || name.starts_with("Shot/AShot")) dial.emplace(name, std::move(canvas));
  }
  const auto gauge = [&](int value) -> const Canvas& {
    char name[24];
    std::snprintf(name, sizeof name, "Shot/AShot%03d", value);
    return dial.at(name);
  };
  // Where the gauge's fill moves on to between value - 1 and value + 1.
  const auto stands_at = [&](int value) {
    const Canvas& before = gauge(value - 1);
    const Canvas& after = gauge(value + 1);
    return Centre(before, [&](int32_t x, int32_t y) { return !(before.At(x, y) == after.At(x, y)); });
  };
  const Canvas& idle = dial.at("BShot");
  const double kNear = 2.5;

  const std::optional<Spot> full = stands_at(kGaugeFullSwing);
  const std::optional<Spot> gold = Centre(idle, [&](int32_t x, int32_t y) { return idle.At(x, y) == kHudGold; });
  ASSERT_TRUE(full && gold);
  EXPECT_LT(std::hypot(full->x - gold->x, full->y - gold->y), kNear)
      << "gold mark at (" << gold->x << ", " << gold->y << "), full swing at (" << full->x << ", "
      << full->y << ")";

  const std::optional<Spot> back = stands_at(kGaugeReturnMark);
  ASSERT_TRUE(back);
  const std::optional<Spot> white = Centre(idle, [&](int32_t x, int32_t y) {
    return idle.At(x, y) == kHudWhite && std::hypot(x - back->x, y - back->y) < 12;
  });
  ASSERT_TRUE(white) << "no white mark near the return click at (" << back->x << ", " << back->y << ")";
  EXPECT_LT(std::hypot(back->x - white->x, back->y - white->y), kNear)
      << "white mark at (" << white->x << ", " << white->y << "), return click at (" << back->x
      << ", " << back->y << ")";
}

}  // namespace
}  // namespace wz::tools
