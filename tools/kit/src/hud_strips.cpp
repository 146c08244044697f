#include "tools/kit/hud_pictures.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "tools/kit/hud_style.h"

namespace wz::tools {

namespace {

// Wind: five strength columns of 100 pixels by sixteen direction rows of 80. Row r shows the wind
// blowing toward the screen direction r x 22.5 degrees clockwise from straight ahead (up).
constexpr int32_t kWindCellW = 100;
constexpr int32_t kWindCellH = 80;

void WindCell(Canvas& c, TextRenderer& text, int32_t x0, int32_t y0, int strength, int row) {
  const double cx = x0 + 40.0, cy = y0 + 40.0;
  c.FillCircle(cx, cy, 34, {8, 12, 34, 170});
  c.Ring(cx, cy, 34, 2, {150, 170, 220, 220});
  for (int i = 0; i < 16; ++i) {
    const double a = i * std::numbers::pi / 8;
    c.FillCircle(cx + std::sin(a) * 29, cy - std::cos(a) * 29, i % 4 == 0 ? 1.8 : 1.0, {190, 200, 230, 255});
  }
  const double a = row * std::numbers::pi / 8;
  const double dx = std::sin(a), dy = -std::cos(a);
  const double length = 10 + strength * 4;
  const Rgba colour = std::array<Rgba, 5>{Rgba{120, 220, 255, 255}, Rgba{120, 240, 140, 255},
                                         Rgba{250, 230, 70, 255}, Rgba{250, 150, 50, 255},
                                         Rgba{245, 60, 50, 255}}[static_cast<size_t>(strength)];
  c.Line(cx - dx * length, cy - dy * length, cx + dx * length * 0.6, cy + dy * length * 0.6, 4, colour);
  const double px = -dy, py = dx;
  c.FillPolygon({cx + dx * (length + 6), cy + dy * (length + 6),
                 cx + dx * length * 0.45 + px * 9, cy + dy * length * 0.45 + py * 9,
                 cx + dx * length * 0.45 - px * 9, cy + dy * length * 0.45 - py * 9},
                colour);
  // Strength bars at the side.
  for (int b = 0; b < 5; ++b) {
    const int32_t bh = 6 + b * 5;
    c.FillRect(x0 + 80 + b * 4, y0 + 66 - bh, 3, bh, b <= strength ? colour : Rgba{60, 66, 90, 220});
  }
  DrawCaptionCentred(c, text, HudCaption(11, kHudWhite), "WIND", x0 + 82, y0 + 7);
}

Canvas LevelStrip(TextRenderer& text) {
  constexpr int32_t kIcon = 16;
  Canvas c(kIcon, kIcon * 18);
  for (int row = 0; row < 18; ++row) {
    const int level = 17 - row;
    const Rgba badge = level < 6 ? Mix({60, 170, 80, 255}, {40, 120, 200, 255}, level / 5.0)
                       : level < 12 ? Mix({120, 80, 200, 255}, {200, 60, 160, 255}, (level - 6) / 5.0)
                                    : Mix({230, 150, 30, 255}, {230, 40, 30, 255}, (level - 12) / 5.0);
    const int32_t y = row * kIcon;
    c.FillRoundRect(0, y, kIcon, kIcon, 4, badge);
    c.FillEllipse(8, y + 4, 6, 3, {255, 255, 255, 60});
    DrawCaptionCentred(c, text, HudCaption(11, kHudWhite), std::to_string(level + 1), 8, y + 7);
  }
  return c;
}

Canvas BallSizes() {
  Canvas c(12, 12 * 7);
  for (int size = 0; size < 7; ++size) {
    const double r = 5.5 - size * 0.75;
    const double cy = size * 12 + 6;
    c.FillCircle(6.6, cy + 0.6, r, {0, 0, 0, 90});
    c.FillCircle(6, cy, r, {245, 245, 240, 255});
    if (r > 2) c.FillCircle(6 - r * 0.3, cy - r * 0.3, r * 0.35, {255, 255, 255, 255});
    if (r > 3) c.Ring(6, cy, r - 0.6, 0.8, {190, 190, 185, 255});
  }
  return c;
}

Canvas MapBalls() {
  constexpr std::array<Rgba, 4> kColours = {{{40, 80, 255, 255}, {255, 40, 40, 255},
                                            {235, 235, 235, 255}, {255, 230, 0, 255}}};
  Canvas c(40, 10);
  for (int i = 0; i < 4; ++i) {
    c.FillCircle(i * 10 + 5, 5, 4.5, {0, 0, 0, 255});
    c.FillCircle(i * 10 + 5, 5, 3.4, kColours[static_cast<size_t>(i)]);
  }
  return c;
}

Canvas WaterSplash(KitRandom random) {
  // Three sizes across, ten steps down: a crown of water rising and falling back.
  Canvas c(40 * 3, 64 * 10);
  for (int size = 0; size < 3; ++size) {
    const double scale = 0.55 + size * 0.225;
    KitRandom drops = random.Fork(static_cast<uint64_t>(size));
    std::array<std::array<double, 3>, 14> spray;
    for (auto& d : spray) d = {drops.Range(-1, 1), drops.Range(0.6, 1.2), drops.Range(1.2, 2.4)};
    for (int step = 0; step < 10; ++step) {
      const double t = (step + 1) / 10.0;
      const double x0 = size * 40 + 20;
      const double base = step * 64 + 60;
      const double rise = std::sin(std::min(t, 1.0) * std::numbers::pi) * 46 * scale;
      c.FillEllipse(x0, base - 2, 6 + 12 * t * scale, 3 + 2 * t, {200, 230, 255, static_cast<uint8_t>(220 - 160 * t)});
      c.TaperedLine(x0, base - 2, x0, base - 2 - rise, 7 * scale, 2, {225, 242, 255, 235});
      for (const auto& d : spray) {
        const double px = x0 + d[0] * 16 * scale * t;
        const double py = base - 2 - rise * d[1] + 40 * t * t * scale * 0.5;
        if (py < base) c.FillCircle(px, py, d[2] * scale, {235, 248, 255, 230});
      }
    }
  }
  return c;
}

Canvas AimPoles() {
  // Nine columns of 8 pixels, near to far; the bottom of the picture stands on the aim point.
  constexpr int32_t kHeight = 64;
  Canvas c(8 * 9, kHeight);
  for (int k = 0; k < 9; ++k) {
    const double height = kHeight - k * 5.5;
    const double x = k * 8 + 3.5;
    const double top = kHeight - height;
    const int bands = 6;
    for (int b = 0; b < bands; ++b) {
      const double y0 = top + height * b / bands + 5;
      const double y1 = top + height * (b + 1) / bands;
      c.Line(x, y0, x, y1, k < 5 ? 2.2 : 1.6, b % 2 ? Rgba{250, 250, 250, 255} : Rgba{230, 40, 40, 255});
    }
    c.FillPolygon({x, top, x + 4, top + 3, x, top + 6}, {255, 220, 0, 255});
  }
  return c;
}

Canvas MapPin() {
  Canvas c(9, 14);
  c.Line(2, 1, 2, 13, 1.4, {255, 255, 255, 255});
  c.FillPolygon({2.5, 1, 8.5, 3.5, 2.5, 6}, {255, 230, 0, 255});
  return c;
}

Canvas MapFlag() {
  Canvas c(12, 18);
  c.Line(3, 1, 3, 17, 1.6, {255, 255, 255, 255});
  c.FillPolygon({3.5, 1, 11.5, 4.5, 3.5, 8}, {235, 30, 30, 255});
  c.FillEllipse(3, 16.5, 2.5, 1.2, {0, 0, 0, 200});
  return c;
}

Canvas MapHole() {
  Canvas c(12, 12);
  c.FillCircle(6, 6, 5.5, {255, 255, 255, 255});
  c.FillCircle(6, 6, 3.5, {20, 20, 20, 255});
  return c;
}

// One row of 50 pixels per lie difficulty: the ball as it sits, and the lie's name.
Canvas LieKinds(TextRenderer& text) {
  struct Lie {
    const char* name;
    Rgba ground;
    double sink;  // how deep the ball sits, in ball radii
  };
  constexpr std::array<Lie, 8> kLies = {{
      {"PERFECT", {90, 190, 70, 255}, 0.0},  {"NORMAL", {80, 170, 60, 255}, 0.2},
      {"DIVOT", {110, 140, 60, 255}, 0.45},  {"BARE", {140, 130, 70, 255}, 0.5},
      {"ROUGH", {50, 110, 40, 255}, 0.7},    {"BUNKER", {230, 205, 140, 255}, 0.35},
      {"BURIED", {215, 190, 125, 255}, 0.9}, {"GREEN", {110, 215, 100, 255}, 0.0},
  }};
  Canvas c(64, 50 * 8);
  for (size_t i = 0; i < kLies.size(); ++i) {
    const int32_t y = static_cast<int32_t>(i) * 50;
    HudPanel(c, 0, y + 1, 64, 48, 6, ButtonLook::kNormal);
    c.FillRoundRect(6, y + 20, 52, 12, 5, kLies[i].ground);
    const double r = 7;
    c.FillCircle(32, y + 20 - r + kLies[i].sink * r * 1.6, r, {250, 250, 245, 255});
    // The grass or sand in front of the ball covers its sunken part.
    c.FillRect(6, y + 22, 52, 10, kLies[i].ground);
    if (std::string_view(kLies[i].name) == "ROUGH") {
      for (int b = 0; b < 14; ++b) c.Line(10 + b * 3.4, y + 24, 9 + b * 3.4 + (b % 3), y + 13 + (b % 4), 1.2, {40, 95, 30, 255});
    }
    DrawCaptionCentred(c, text, HudCaption(11, kHudWhite), kLies[i].name, 32, y + 40);
  }
  return c;
}

Canvas Divot() {
  Canvas c(30, 14);
  c.FillEllipse(15, 8, 13, 5, {95, 70, 40, 255});
  c.FillEllipse(15, 7, 10, 3, {70, 50, 28, 255});
  c.FillEllipse(20, 4, 5, 2, {90, 160, 60, 255});
  return c;
}

// Lie effects: stacked frames thrown up by the club, starting at the ball (the picture's top
// left corner) and flying up and away.
Canvas LieEffect(KitRandom random, int frames, Rgba light, Rgba dark, bool heavy, bool tee) {
  constexpr int32_t kW = 96, kH = 64;
  Canvas c(kW, kH * frames);
  const int pieces = heavy ? 70 : 40;
  std::vector<std::array<double, 4>> flight;
  for (int i = 0; i < pieces; ++i) {
    flight.push_back({random.Range(20, 85), random.Range(-60, -10), random.Range(1.2, 2.8), random.Unit()});
  }
  for (int f = 0; f < frames; ++f) {
    const double t = (f + 1.0) / frames;
    const int32_t y0 = f * kH;
    if (tee && f < frames / 2) {
      // The tee peg knocked away.
      c.Line(8 + t * 60, y0 + 30 - t * 30, 14 + t * 60, y0 + 36 - t * 28, 3, {230, 210, 160, 255});
    }
    for (const auto& p : flight) {
      const double x = 4 + p[0] * t;
      const double y = 16 + p[1] * t + 90 * t * t;
      if (y < 0 || y > kH - 2) continue;
      const Rgba colour = Mix(dark, light, p[3]);
      const double fade = 1.0 - 0.6 * t;
      c.FillCircle(x, y0 + y, p[2] * fade + 0.4, {colour.r, colour.g, colour.b, static_cast<uint8_t>(255 * fade)});
    }
  }
  return c;
}

}  // namespace

std::vector<NamedPicture> HudStrips(TextRenderer& text, const KitRandom& random) {
  std::vector<NamedPicture> out;
  Canvas calm(kWindCellW, kWindCellH);
  calm.FillCircle(40, 40, 34, {8, 12, 34, 170});
  calm.Ring(40, 40, 34, 2, {150, 170, 220, 220});
  DrawCaptionCentred(calm, text, HudCaption(14, {170, 220, 255, 255}), "CALM", 40, 40);
  DrawCaptionCentred(calm, text, HudCaption(11, kHudWhite), "WIND", 82, 7);
  out.emplace_back("NoWind", calm);
  Canvas wind(kWindCellW * 5, kWindCellH * 16);
  for (int row = 0; row < 16; ++row) {
    for (int strength = 0; strength < 5; ++strength) {
      WindCell(wind, text, strength * kWindCellW, row * kWindCellH, strength, row);
    }
  }
  out.emplace_back("AWind", wind);
  out.emplace_back("ULevel", LevelStrip(text));
  out.emplace_back("ABall", BallSizes());
  out.emplace_back("OtBall", MapBalls());
  out.emplace_back("MkFlag", MapFlag());
  out.emplace_back("MkHole", MapHole());
  out.emplace_back("AWater", WaterSplash(random.Fork(1)));
  out.emplace_back("APoll", AimPoles());
  out.emplace_back("SPoll", MapPin());
  out.emplace_back("GlaKind", LieKinds(text));
  out.emplace_back("PDivot", Divot());
  const Rgba turf_light = {130, 200, 90, 255}, turf_dark = {70, 120, 40, 255};
  const Rgba sand_light = {245, 228, 180, 255}, sand_dark = {190, 165, 110, 255};
  out.emplace_back("ATee", LieEffect(random.Fork(2), 12, turf_light, turf_dark, false, true));
  out.emplace_back("AMower", LieEffect(random.Fork(3), 15, turf_light, {100, 80, 50, 255}, false, false));
  out.emplace_back("ASand", LieEffect(random.Fork(4), 9, sand_light, sand_dark, true, false));
  out.emplace_back("AMowerS", LieEffect(random.Fork(5), 15, turf_light, {100, 80, 50, 255}, true, false));
  out.emplace_back("ASandS", LieEffect(random.Fork(6), 10, sand_light, sand_dark, true, false));
  return out;
}

}  // namespace wz::tools
