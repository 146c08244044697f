#pragma once

#include <string_view>

#include "tools/kit/canvas.h"
#include "tools/kit/canvas_text.h"

namespace wz::tools {

// The look shared by the HUD pictures: deep navy glass panels with gold trim, white captions.
inline constexpr Rgba kHudNavy = {19, 28, 70, 255};
inline constexpr Rgba kHudNavyLight = {48, 70, 140, 255};
inline constexpr Rgba kHudGold = {239, 180, 92, 255};
inline constexpr Rgba kHudWhite = {255, 255, 255, 255};
inline constexpr Rgba kHudShadow = {0, 0, 0, 160};

enum class ButtonLook { kNormal, kHover, kPressed, kOff };

// A rounded button face with a caption centred on it, in `face` (empty: the renderer's language's).
Canvas HudButton(TextRenderer& text, int32_t w, int32_t h, std::string_view caption,
                 ButtonLook look, int32_t font_height = 14, std::string_view face = "Arial");

// A rounded glass panel without caption.
void HudPanel(Canvas& canvas, double x, double y, double w, double h, double radius,
              ButtonLook look);

CaptionStyle HudCaption(int32_t height, Rgba colour = kHudWhite, bool bold = true);

}  // namespace wz::tools
