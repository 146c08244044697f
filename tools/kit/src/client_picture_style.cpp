#include <cmath>

#include "tools/kit/client_pictures.h"
#include "tools/kit/hud_style.h"

namespace wz {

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

}  // namespace wz
