#include "tools/kit/course_textures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/kit/tile_noise.h"

namespace wz::tools {

namespace {

constexpr int32_t kTextureSide = 128;

// Grass: two layers of noise for clumps and blades, tinted between a dark and a light colour.
Canvas Turf(KitRandom random, Rgba dark, Rgba light, double blade, double stripes) {
  Canvas c(kTextureSide, kTextureSide);
  const TileNoise clumps(random.Fork(1), 4);
  const TileNoise blades(random.Fork(2), 32);
  for (int y = 0; y < kTextureSide; ++y) {
    for (int x = 0; x < kTextureSide; ++x) {
      const double u = double(x) / kTextureSide;
      const double v = double(y) / kTextureSide;
      double t = 0.35 + 0.45 * clumps.Fractal(u * 4, v * 4, 3) +
                 blade * (blades.At(u * 32, v * 32 * 0.35) - 0.5);
      // Mowing stripes run along the hole: alternate halves of the texture are lighter.
      if (stripes > 0) t += (y < kTextureSide / 2 ? stripes : -stripes);
      c.Set(x, y, Mix(dark, light, t));
    }
  }
  return c;
}

Canvas Sand(KitRandom random) {
  Canvas c(kTextureSide, kTextureSide);
  const TileNoise ripples(random.Fork(1), 4);
  const TileNoise grains(random.Fork(2), 64);
  for (int y = 0; y < kTextureSide; ++y) {
    for (int x = 0; x < kTextureSide; ++x) {
      const double u = double(x) / kTextureSide;
      const double v = double(y) / kTextureSide;
      const double t = 0.45 + 0.3 * ripples.Fractal(u * 4, v * 4, 2) +
                       0.35 * (grains.At(u * 64, v * 64) - 0.5);
      c.Set(x, y, Mix(FromHex(0xC8B07A), FromHex(0xF2E2B4), t));
    }
  }
  return c;
}

Canvas Water(KitRandom random) {
  Canvas c(kTextureSide, kTextureSide);
  const TileNoise waves(random.Fork(1), 4);
  for (int y = 0; y < kTextureSide; ++y) {
    for (int x = 0; x < kTextureSide; ++x) {
      const double u = double(x) / kTextureSide;
      const double v = double(y) / kTextureSide;
      const double w = waves.Fractal(u * 4, v * 4, 3);
      const double ripple = 0.5 + 0.5 * std::sin((v * 6 + w * 1.5) * 2 * std::numbers::pi);
      Rgba colour = Mix(FromHex(0x1F4F86), FromHex(0x3C86C4), 0.3 + 0.5 * w);
      if (ripple > 0.93) colour = Mix(colour, FromHex(0xCFE6F6), (ripple - 0.93) * 8);
      c.Set(x, y, colour);
    }
  }
  return c;
}

Canvas CartWay(KitRandom random) {
  Canvas c(kTextureSide, kTextureSide);
  const TileNoise grit(random.Fork(1), 32);
  for (int y = 0; y < kTextureSide; ++y) {
    for (int x = 0; x < kTextureSide; ++x) {
      const double t = 0.4 + 0.4 * grit.Fractal(double(x) / 4, double(y) / 4, 2);
      c.Set(x, y, Mix(FromHex(0x85817A), FromHex(0xB9B4AA), t));
    }
  }
  // Expansion joints across the path.
  c.FillRect(0, 0, kTextureSide, 2, FromHex(0x66625C));
  c.FillRect(0, kTextureSide / 2, kTextureSide, 1, FromHex(0x77736C));
  return c;
}

// A broadleaf tree: trunk, then layered foliage blobs lit from the upper left.
Canvas Broadleaf(KitRandom random, Rgba leaf) {
  const int w = 128, h = 192;
  Canvas c(w, h);
  c.TaperedLine(w / 2, h - 2, w / 2 + random.Range(-4, 4), h * 0.45, 11, 5, FromHex(0x5A3F28));
  c.Line(w / 2, h * 0.62, w / 2 - 22, h * 0.45, 3, FromHex(0x5A3F28));
  c.Line(w / 2, h * 0.58, w / 2 + 24, h * 0.42, 3, FromHex(0x5A3F28));
  for (int layer = 0; layer < 3; ++layer) {
    const double shade = 0.6 + 0.22 * layer;
    for (int i = 0; i < 16; ++i) {
      const double a = random.Range(0, 2 * std::numbers::pi);
      const double r = random.Range(0, 1) * (40 - layer * 8);
      const double x = w / 2 + std::cos(a) * r * 1.05 - layer * 4;
      const double y = h * 0.36 + std::sin(a) * r * 0.85 - layer * 5;
      c.FillCircle(x, y, random.Range(14, 22) - layer * 3, Shade(leaf, shade + random.Range(-0.06, 0.06)));
    }
  }
  // Single leaves break up the outline and give the crown some texture.
  for (int i = 0; i < 260; ++i) {
    const int32_t x = random.Below(w);
    const int32_t y = random.Below(static_cast<int32_t>(h * 0.7));
    if (c.At(x, y).a == 0 || c.At(x, y).g < 60) continue;
    const double light = 1.0 - double(y) / (h * 0.7);
    c.FillEllipse(x + random.Range(-3, 3), y + random.Range(-3, 3), 2.2, 1.6,
                  Shade(leaf, 0.6 + 0.6 * light + random.Range(-0.1, 0.1)));
  }
  return c;
}

Canvas Pine(KitRandom random, Rgba needle) {
  const int w = 96, h = 192;
  Canvas c(w, h);
  c.TaperedLine(w / 2, h - 2, w / 2, h * 0.2, 8, 3, FromHex(0x4E3522));
  const int tiers = 6;
  for (int t = 0; t < tiers; ++t) {
    const double top = 8 + t * (h * 0.72 / tiers);
    const double bottom = top + h * 0.26;
    const double half = 10 + t * 6.5 + random.Range(-2, 2);
    const double shade = 0.7 + 0.05 * t;
    c.FillPolygon({w / 2.0, top, w / 2.0 + half, bottom, w / 2.0 - half, bottom},
                  Shade(needle, shade));
    c.FillPolygon({w / 2.0 - 2, top + 4, w / 2.0 - half * 0.8, bottom - 2, w / 2.0 - half * 0.2, bottom - 4},
                  Shade(needle, shade + 0.25));
  }
  return c;
}

// The flag at the pin: a white pole from the cup's foot and a waving red flag.
Canvas Flag(bool near) {
  const int side = 64;
  Canvas c(side, side);
  const double pole_x = side / 2.0;
  c.Line(pole_x, 2, pole_x, side - 1, near ? 2.2 : 3.2, FromHex(0xF4F4F0));
  const double fw = near ? 22 : 28;
  const double fh = near ? 14 : 18;
  std::vector<double> flag;
  for (int i = 0; i <= 8; ++i) flag.insert(flag.end(), {pole_x + fw * i / 8, 3 + 2 * std::sin(i * 0.8)});
  for (int i = 8; i >= 0; --i) flag.insert(flag.end(), {pole_x + fw * i / 8, 3 + fh + 2 * std::sin(i * 0.8)});
  c.FillPolygon(flag, FromHex(0xE02020));
  c.FillCircle(pole_x, 3, 2.2, FromHex(0xFFD700));
  return c;
}

}  // namespace

std::vector<std::pair<std::string, Canvas>> GroundTextures(const KitRandom& random) {
  std::vector<std::pair<std::string, Canvas>> out;
  out.emplace_back("GrassTee", Turf(random.Fork(10), FromHex(0x3F8F2E), FromHex(0x7CC25A), 0.15, 0));
  out.emplace_back("Fairway", Turf(random.Fork(11), FromHex(0x3C8A2A), FromHex(0x78BE4E), 0.12, 0.07));
  out.emplace_back("Green", Turf(random.Fork(12), FromHex(0x3F9A34), FromHex(0x6FCB58), 0.06, 0));
  out.emplace_back("Rough", Turf(random.Fork(13), FromHex(0x2A5E1C), FromHex(0x5E9A36), 0.45, 0));
  out.emplace_back("OutRough", Turf(random.Fork(14), FromHex(0x2E4A1C), FromHex(0x6C7E3A), 0.5, 0));
  out.emplace_back("Sand", Sand(random.Fork(15)));
  out.emplace_back("CartWay", CartWay(random.Fork(16)));
  out.emplace_back("Water", Water(random.Fork(17)));
  return out;
}

std::vector<std::pair<std::string, Canvas>> NatureTextures(const KitRandom& random) {
  std::vector<std::pair<std::string, Canvas>> out;
  out.emplace_back("T001", Broadleaf(random.Fork(21), FromHex(0x3E7D2C)));
  out.emplace_back("T002", Broadleaf(random.Fork(22), FromHex(0x5C8A28)));
  out.emplace_back("T003", Broadleaf(random.Fork(23), FromHex(0x8A9A2E)));
  out.emplace_back("T004", Pine(random.Fork(24), FromHex(0x24562E)));
  out.emplace_back("T005", Pine(random.Fork(25), FromHex(0x2F6A3A)));
  out.emplace_back("T997", Flag(true));
  out.emplace_back("T998", Flag(false));
  return out;
}

Canvas HillsBackdrop(KitRandom random, double tone) {
  const int w = 512, h = 128;
  Canvas c(w, h);
  const TileNoise ridge(random.Fork(1), 8);
  const Rgba far_hill = Mix(FromHex(0x7D9CB0), FromHex(0x9AA6A0), tone);
  const Rgba near_hill = Mix(FromHex(0x3C6A3A), FromHex(0x6A7A34), tone);
  for (int x = 0; x < w; ++x) {
    const double u = double(x) / w;
    const int far_top = static_cast<int>(h * (0.18 + 0.35 * ridge.Fractal(u * 8, 0.5, 3)));
    const int near_top = static_cast<int>(h * (0.5 + 0.3 * ridge.Fractal(u * 8 + 3.7, 5.5, 4)));
    for (int y = far_top; y < h; ++y) c.Set(x, y, Mix(far_hill, near_hill, 0.25 * (y - far_top) / double(h)));
    for (int y = near_top; y < h; ++y) {
      const double depth = double(y - near_top) / std::max(1, h - near_top);
      c.Set(x, y, Shade(near_hill, 0.9 + 0.2 * depth));
    }
  }
  // A tree line along the near ridge.
  for (int i = 0; i < 90; ++i) {
    const double x = random.Range(0, w);
    const double u = x / w;
    const double top = h * (0.5 + 0.3 * ridge.Fractal(u * 8 + 3.7, 5.5, 4));
    c.FillEllipse(x, top + 2, random.Range(4, 8), random.Range(5, 10), Shade(near_hill, 0.7));
  }
  return c;
}

Canvas SkyPicture(KitRandom random, int32_t number) {
  struct SkyTone {
    uint32_t top, horizon, cloud;
    double cover;
  };
  constexpr SkyTone kTones[kSkyCount] = {
      {0x2E6FC0, 0xB8D8F0, 0xFFFFFF, 0.35},  // clear day
      {0x4A7FB8, 0xD6E2EA, 0xF4F4F4, 0.55},  // fair weather clouds
      {0x3A5890, 0xF0C090, 0xFFE8D0, 0.4},   // late afternoon
      {0x6C8098, 0xC8CED4, 0xE6E8EA, 0.75},  // overcast
  };
  const SkyTone tone = kTones[number % kSkyCount];
  const int w = 800, h = 600;
  Canvas c(w, h);
  c.VerticalGradient(0, 0, w, h, FromHex(tone.top), FromHex(tone.horizon));
  const TileNoise clouds(random.Fork(1), 8);
  for (int y = 0; y < h * 3 / 4; ++y) {
    const double fade = 1.0 - double(y) / (h * 0.75);
    for (int x = 0; x < w; ++x) {
      // Stretched sideways, as clouds look toward the horizon.
      const double n = clouds.Fractal(x / 160.0, y / 60.0, 5);
      // Clouds thin out toward the horizon and vanish before the cloud layer ends.
      const double amount = std::clamp((n - (1 - tone.cover) * 0.75) * 3.0, 0.0, 1.0) *
                            std::min(1.0, fade * 2.5) * (0.5 + 0.5 * fade);
      if (amount > 0) c.Blend(x, y, FromHex(tone.cloud), amount * 0.85);
    }
  }
  return c;
}

}  // namespace wz::tools
