#include "platform/display/frame_scaler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace wz {
namespace {

constexpr int32_t kFramePitch = 800 * 2;

// An 800 x 600 frame of 565 pixels, each one's value given by `colour`.
template <typename Colour>
std::vector<uint8_t> Frame(Colour colour) {
  std::vector<uint8_t> rows(size_t(kFramePitch) * 600);
  for (int32_t y = 0; y < 600; ++y) {
    for (int32_t x = 0; x < 800; ++x) {
      const uint16_t v = colour(x, y);
      std::memcpy(rows.data() + size_t(y) * kFramePitch + size_t(x) * 2, &v, 2);
    }
  }
  return rows;
}

struct Target {
  Target(int32_t w, int32_t h, uint32_t bpp, uint8_t fill = 0x5A)
      : width(w), height(h), bytes(bpp), pitch(int32_t(w * bpp + 8)),
        pixels(size_t(pitch) * size_t(h), fill) {}
  PixelTarget View() { return {pixels.data(), pitch, width, height}; }
  uint32_t At(int32_t x, int32_t y) const {
    uint32_t v = 0;
    std::memcpy(&v, pixels.data() + size_t(y) * size_t(pitch) + size_t(x) * bytes, bytes);
    return v;
  }
  int32_t width, height;
  uint32_t bytes;
  int32_t pitch;
  std::vector<uint8_t> pixels;
};

// Red, green, blue, white, black and a middle grey in 565, and what each becomes in 8 bits a
// channel: value x 255 / maximum, to the nearest.
struct Sample {
  uint16_t frame;
  uint8_t r, g, b;
};
constexpr Sample kSamples[] = {
    {0xF800, 255, 0, 0}, {0x07E0, 0, 255, 0}, {0x001F, 0, 0, 255},
    {0xFFFF, 255, 255, 255}, {0x0000, 0, 0, 0}, {0x8410, 132, 130, 132},
};

TEST(FrameScaler, AFrameOfTheWindowsSizeKeepsEveryColourInEachLayout) {
  struct Layout {
    const char* name;
    PackedPixelLayout layout;
    uint32_t (*pack)(uint8_t r, uint8_t g, uint8_t b);
  };
  const Layout layouts[] = {
      {"XRGB8888", {4, 0xFF0000, 0xFF00, 0xFF, 0},
       [](uint8_t r, uint8_t g, uint8_t b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | b; }},
      {"ABGR8888", {4, 0xFF, 0xFF00, 0xFF0000, 0xFF000000},
       [](uint8_t r, uint8_t g, uint8_t b) {
         return 0xFF000000u | uint32_t(b) << 16 | uint32_t(g) << 8 | r;
       }},
      {"RGB888 in three bytes", {3, 0xFF0000, 0xFF00, 0xFF, 0},
       [](uint8_t r, uint8_t g, uint8_t b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | b; }},
      {"RGB565", {2, 0xF800, 0x07E0, 0x001F, 0},
       [](uint8_t r, uint8_t g, uint8_t b) {
         return uint32_t(r >> 3) << 11 | uint32_t(g >> 2) << 5 | (b >> 3);
       }},
  };
  const auto frame = Frame([](int32_t x, int32_t y) {
    return kSamples[size_t(x + y) % std::size(kSamples)].frame;
  });
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.name);
    std::optional<FrameScaler> scaler = FrameScaler::ForLayout(l.layout);
    ASSERT_TRUE(scaler);
    Target target(800, 600, l.layout.bytes_per_pixel);
    scaler->Draw(frame.data(), kFramePitch, target.View(), true);
    for (int32_t y : {0, 1, 299, 599}) {
      for (int32_t x : {0, 1, 2, 3, 4, 5, 400, 799}) {
        const Sample& s = kSamples[size_t(x + y) % std::size(kSamples)];
        ASSERT_EQ(target.At(x, y), l.pack(s.r, s.g, s.b)) << x << "," << y;
      }
    }
  }
}

TEST(FrameScaler, TwiceTheSizeShowsEachFramePixelAsASquareOfFour) {
  std::optional<FrameScaler> scaler = FrameScaler::ForLayout({4, 0xFF0000, 0xFF00, 0xFF, 0});
  ASSERT_TRUE(scaler);
  const auto frame = Frame([](int32_t x, int32_t y) { return uint16_t((x * 7 + y * 13) & 0xFFFF); });
  Target target(1600, 1200, 4);
  scaler->Draw(frame.data(), kFramePitch, target.View(), true);
  Target one(800, 600, 4);
  scaler->Draw(frame.data(), kFramePitch, one.View(), true);
  for (int32_t y = 0; y < 1200; y += 37) {
    for (int32_t x = 0; x < 1600; x += 41) {
      ASSERT_EQ(target.At(x, y), one.At(x / 2, y / 2)) << x << "," << y;
    }
  }
}

TEST(FrameScaler, ALetterboxHasBlackBarsAndTheFrameCornersAtItsEdges) {
  std::optional<FrameScaler> scaler =
      FrameScaler::ForLayout({4, 0xFF0000, 0xFF00, 0xFF, 0xFF000000});
  ASSERT_TRUE(scaler);
  // White frame with a red top-left and a blue bottom-right pixel.
  const auto frame = Frame([](int32_t x, int32_t y) -> uint16_t {
    if (x == 0 && y == 0) return 0xF800;
    if (x == 799 && y == 599) return 0x001F;
    return 0xFFFF;
  });
  // A 1600 x 1000 desktop: the frame is 1333 x 1000 from x 133.
  Target target(1600, 1000, 4);
  const Rect place = FrameScaler::FrameRect(1600, 1000);
  ASSERT_EQ(place, (Rect{133, 0, 1466, 1000}));
  scaler->Draw(frame.data(), kFramePitch, target.View(), true);
  constexpr uint32_t kOpaqueBlack = 0xFF000000;
  for (int32_t y : {0, 500, 999}) {
    EXPECT_EQ(target.At(0, y), kOpaqueBlack);
    EXPECT_EQ(target.At(132, y), kOpaqueBlack);
    EXPECT_EQ(target.At(1466, y), kOpaqueBlack);
    EXPECT_EQ(target.At(1599, y), kOpaqueBlack);
  }
  EXPECT_EQ(target.At(133, 0), 0xFFFF0000u);
  EXPECT_EQ(target.At(1465, 999), 0xFF0000FFu);
  EXPECT_EQ(target.At(800, 500), 0xFFFFFFFFu);

  // Without borders, the bars keep what they held: only the frame's place is written.
  Target untouched(1600, 1000, 4, 0x5A);
  scaler->Draw(frame.data(), kFramePitch, untouched.View(), false);
  EXPECT_EQ(untouched.At(0, 0), 0x5A5A5A5Au);
  EXPECT_EQ(untouched.At(1599, 999), 0x5A5A5A5Au);
  EXPECT_EQ(untouched.At(133, 0), 0xFFFF0000u);
}

TEST(FrameScaler, LayoutsItCannotWriteAreRefused) {
  EXPECT_FALSE(FrameScaler::ForLayout({1, 0xE0, 0x1C, 0x03, 0}));
  EXPECT_FALSE(FrameScaler::ForLayout({8, 0xFF0000, 0xFF00, 0xFF, 0}));
  EXPECT_FALSE(FrameScaler::ForLayout({4, 0xFF00FF, 0xFF00, 0xFF, 0}));  // red in two pieces
  EXPECT_FALSE(FrameScaler::ForLayout({4, 0, 0xFF00, 0xFF, 0}));
}

}  // namespace
}  // namespace wz
