#include <algorithm>
#include <cmath>

#include "client_art.h"
#include "platform/text/text_renderer.h"

namespace wz::tools {

Canvas ClientBackdrop(int32_t w, int32_t h, uint32_t seed) {
  Canvas c(w, h);
  const int32_t horizon = h * 55 / 100;
  c.VerticalGradient(0, 0, w, horizon, FromHex(0x5E8FD0), FromHex(0xCFE3F2));
  // Distant hills, then the fairway rolling towards the viewer.
  const double phase = (seed % 97) * 0.13;
  for (int32_t x = 0; x < w; ++x) {
    const double hill = horizon - 38 - 22 * std::sin(x * 0.011 + phase) - 12 * std::sin(x * 0.029 + 2 * phase);
    for (int32_t y = static_cast<int32_t>(hill); y < horizon; ++y) {
      c.Set(x, y, Mix(FromHex(0x6F8F7A), FromHex(0x4E7A55), (y - hill) / 40.0));
    }
  }
  c.VerticalGradient(0, horizon, w, h - horizon, FromHex(0x5FA845), FromHex(0x2F6B2A));
  for (int32_t stripe = 0; stripe < 9; ++stripe) {
    const double y0 = horizon + (h - horizon) * (stripe * stripe) / 81.0;
    const double y1 = horizon + (h - horizon) * ((stripe + 1) * (stripe + 1)) / 81.0;
    if (stripe % 2 == 0) {
      c.FillRect(0, static_cast<int32_t>(y0), w, std::max<int32_t>(1, static_cast<int32_t>(y1 - y0)),
                 Rgba{255, 255, 255, 18});
    }
  }
  // The band at the top with the game's name, as the HUD's panels look.
  c.VerticalGradient(0, 0, w, 34, kHudNavyLight, kHudNavy);
  c.FillRect(0, 34, w, 2, kHudGold);
  c.FrameRect(0, 0, w, h, kHudGold);
  return c;
}

Canvas ClientPanel(int32_t w, int32_t h) {
  Canvas c(w, h);
  c.FillRoundRect(0, 0, w, h, 12, kHudGold);
  c.FillRoundRect(2, 2, w - 4, h - 4, 10, Shade(kHudNavy, 1.1));
  c.VerticalGradient(6, 6, w - 12, std::min<int32_t>(h / 3, 60), Rgba{255, 255, 255, 30},
                     Rgba{255, 255, 255, 0});
  return c;
}

CaptionStyle Fitted(TextRenderer& text, CaptionStyle style, std::string_view caption, int32_t width) {
  while (style.font.height > 9 && text.Measure(style.font, caption) > width) --style.font.height;
  return style;
}

void FittedCaption(Canvas& c, TextRenderer& text, const CaptionStyle& style, std::string_view caption,
                   int32_t x, int32_t y, int32_t width) {
  DrawCaption(c, text, Fitted(text, style, caption, width), caption, x, y);
}

void Inset(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h, Rgba fill) {
  c.FillRect(x, y, w, h, Shade(kHudGold, 0.7));
  c.FillRect(x + 1, y + 1, w - 2, h - 2, fill);
  c.FillRect(x + 1, y + 1, w - 2, 1, Shade(fill, 0.6));
}

Canvas Shrunk(const Canvas& source, int32_t x, int32_t y, int32_t w, int32_t h, int32_t out_w,
              int32_t out_h) {
  Canvas out(out_w, out_h);
  for (int32_t j = 0; j < out_h; ++j) {
    const int32_t y0 = y + j * h / out_h;
    const int32_t y1 = std::max(y0 + 1, y + (j + 1) * h / out_h);
    for (int32_t i = 0; i < out_w; ++i) {
      const int32_t x0 = x + i * w / out_w;
      const int32_t x1 = std::max(x0 + 1, x + (i + 1) * w / out_w);
      double r = 0, g = 0, b = 0, a = 0;
      int32_t count = 0;
      for (int32_t sy = y0; sy < y1; ++sy) {
        for (int32_t sx = x0; sx < x1; ++sx, ++count) {
          if (sx < 0 || sy < 0 || sx >= source.width() || sy >= source.height()) continue;
          const Rgba p = source.At(sx, sy);
          const double pa = p.a / 255.0;
          r += p.r * pa;
          g += p.g * pa;
          b += p.b * pa;
          a += pa;
        }
      }
      if (a <= 0) continue;
      const auto channel = [](double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
      out.Set(i, j, {channel(r / a), channel(g / a), channel(b / a), channel(255.0 * a / count)});
    }
  }
  return out;
}

}  // namespace wz::tools
