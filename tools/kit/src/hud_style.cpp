#include "tools/kit/hud_style.h"

#include <algorithm>

namespace wz::tools {

void HudPanel(Canvas& c, double x, double y, double w, double h, double radius, ButtonLook look) {
  Rgba top = kHudNavyLight;
  Rgba bottom = kHudNavy;
  Rgba rim = {150, 170, 220, 255};
  switch (look) {
    case ButtonLook::kNormal: break;
    case ButtonLook::kHover:
      top = {80, 112, 200, 255};
      bottom = {30, 46, 110, 255};
      rim = kHudGold;
      break;
    case ButtonLook::kPressed:
      top = {14, 20, 52, 255};
      bottom = {40, 60, 128, 255};
      rim = kHudGold;
      break;
    case ButtonLook::kOff:
      top = {70, 74, 84, 255};
      bottom = {36, 38, 44, 255};
      rim = {120, 120, 126, 255};
      break;
  }
  c.FillRoundRect(x + 1, y + 2, w - 1, h - 1, radius, kHudShadow);
  c.FillRoundRect(x, y, w - 1, h - 1, radius, rim);
  // The face: a gradient inside the rim, with a glassy highlight on its upper half.
  Canvas face(static_cast<int32_t>(w), static_cast<int32_t>(h));
  face.FillRoundRect(1.5, 1.5, w - 4, h - 4, std::max(1.0, radius - 1.5), kHudWhite);
  for (int32_t j = 0; j < face.height(); ++j) {
    const Rgba shade = Mix(top, bottom, double(j) / std::max(1, face.height() - 1));
    for (int32_t i = 0; i < face.width(); ++i) {
      Rgba p = face.At(i, j);
      if (p.a == 0) continue;
      const Rgba lit = j < face.height() / 2 ? Mix(shade, kHudWhite, 0.12) : shade;
      face.Set(i, j, {lit.r, lit.g, lit.b, p.a});
    }
  }
  c.Draw(face, static_cast<int32_t>(x), static_cast<int32_t>(y));
}

CaptionStyle HudCaption(int32_t height, Rgba colour, bool bold) {
  CaptionStyle style;
  style.font = {"Arial", 0, height, bold};
  style.colour = colour;
  style.shadow = {0, 0, 0, 200};
  return style;
}

Canvas HudButton(TextRenderer& text, int32_t w, int32_t h, std::string_view caption,
                 ButtonLook look, int32_t font_height, std::string_view face) {
  Canvas c(w, h);
  HudPanel(c, 0, 0, w, h, std::min(w, h) * 0.3, look);
  const Rgba colour = look == ButtonLook::kHover ? Rgba{255, 236, 160, 255}
                      : look == ButtonLook::kOff ? Rgba{180, 180, 180, 255}
                                                 : kHudWhite;
  const int32_t shift = look == ButtonLook::kPressed ? 1 : 0;
  CaptionStyle style = HudCaption(font_height, colour);
  style.font.face = std::string(face);
  DrawCaptionCentred(c, text, style, caption, w / 2 + shift,
                     h / 2 - 1 + shift);
  return c;
}

}  // namespace wz::tools
