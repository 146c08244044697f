#include "engine/assets/text_utils.h"
#include "game/hud/picture_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/draw/fill.h"
#include "engine/draw/image_blit.h"
#include "game/hud/hud_layout.h"
#include "platform/base/saturate.h"

namespace wz::game {

namespace {

bool Drawable(const PaletteImage& picture) {
  return !picture.IsEmpty() && PictureWidth(picture) > 0 && PictureHeight(picture) > 0;
}

}  // namespace

void DrawPicture(Surface& surface, const PaletteImage& picture, int32_t x, int32_t y) {
  if (!Drawable(picture)) return;
  BlitImage(surface, picture, x, y);
}

void DrawPictureCentred(Surface& surface, const PaletteImage& picture, int32_t x, int32_t y) {
  DrawPicture(surface, picture, x - PictureWidth(picture) / 2, y - PictureHeight(picture) / 2);
}

int32_t StripRowCount(const PaletteImage& picture, int32_t frame_height) {
  return frame_height > 0 ? PictureHeight(picture) / frame_height : 0;
}

int32_t StripColumnCount(const PaletteImage& picture, int32_t frame_width) {
  return frame_width > 0 ? PictureWidth(picture) / frame_width : 0;
}

Rect StripRow(const PaletteImage& picture, int32_t row, int32_t frame_height) {
  const int32_t rows = StripRowCount(picture, frame_height);
  if (rows <= 0) return {};
  const int32_t r = std::clamp(row, 0, rows - 1);
  return {0, r * frame_height, PictureWidth(picture), (r + 1) * frame_height};
}

Rect StripColumn(const PaletteImage& picture, int32_t column, int32_t frame_width) {
  const int32_t columns = StripColumnCount(picture, frame_width);
  if (columns <= 0) return {};
  const int32_t c = std::clamp(column, 0, columns - 1);
  return {c * frame_width, 0, (c + 1) * frame_width, PictureHeight(picture)};
}

Rect StripCell(const PaletteImage& picture, int32_t column, int32_t row, int32_t cell_width,
               int32_t cell_height) {
  const int32_t columns = StripColumnCount(picture, cell_width);
  const int32_t rows = StripRowCount(picture, cell_height);
  if (columns <= 0 || rows <= 0) return {};
  const int32_t c = std::clamp(column, 0, columns - 1);
  const int32_t r = std::clamp(row, 0, rows - 1);
  return {c * cell_width, r * cell_height, (c + 1) * cell_width, (r + 1) * cell_height};
}

void DrawPicturePart(Surface& surface, const PaletteImage& picture, const Rect& source, int32_t x,
                     int32_t y) {
  if (!Drawable(picture) || source.IsEmpty() || picture.coded != 0) return;
  BlitImageKeyed(surface, picture, x, y, &source);
}

void RestoreViewBackground(const HudContext& hud) {
  if (hud.view_copy == nullptr) return;
  hud.back_buffer.Blit(nullptr, *hud.view_copy, nullptr);
}

void RestoreViewRect(const HudContext& hud, const Rect& rect) {
  if (hud.view_copy == nullptr) return;
  const Rect area = Intersect(rect, hud.back_buffer.Bounds());
  if (area.IsEmpty()) return;
  hud.back_buffer.Blit(&area, *hud.view_copy, &area);
}

void RestoreViewArea(const HudContext& hud, int32_t left, int32_t top, int32_t width,
                     int32_t height) {
  RestoreViewRect(hud, {left, top, left + width, top + height});
}

std::string FormatDistance(float yards) {
  char text[32];
  if (!std::isfinite(yards)) yards = 0.0f;
  if (yards >= 5.0f) {
    std::snprintf(text, sizeof text, "%3d", SaturatingToInt32(std::trunc(double{yards})));
  } else {
    std::snprintf(text, sizeof text, "%4.2f", std::max(double{yards}, -9999.0));
  }
  return text;
}

int32_t LevelIconWidth(const HudContext& hud) { return PictureWidth(hud.pictures.levels) + 2; }

void DrawLevelIcon(const HudContext& hud, int32_t level, int32_t x, int32_t y) {
  const PaletteImage& strip = hud.pictures.levels;
  const Rect frame{x, y, x + PictureWidth(strip) + 2, y + kLevelIconHeight + 2};
  FillSurfaceRect(hud.back_buffer, frame, kLevelFrameColour);
  FillSurfaceRect(hud.back_buffer, {frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1},
                  kBlack);
  const int32_t row = kLevelCount - 1 - std::clamp(level, 0, kLevelCount - 1);
  DrawPicturePart(hud.back_buffer, strip, StripRow(strip, row, kLevelIconHeight), x + 1, y + 1);
}

FontState HudFont(const HudContext& hud, std::string_view face, int32_t width, int32_t height,
                  uint8_t bold) {
  FontState font;
  SetTextFont(font, hud.text.GetCodePage(), face, width, height, bold);
  return font;
}

int32_t TextWidth(const HudContext& hud, const FontState& font, std::string_view text) {
  const std::string_view face(font.face.data(), font.face.size());
  return hud.text.Measure({std::string(UpToNul(face)), font.width, font.height, font.bold != 0}, text);
}

void DrawHudText(const HudContext& hud, const FontState& font, int32_t x, int32_t y,
                 uint32_t colour, std::string_view text, int32_t alignment) {
  DrawTextAt(hud.text, font, hud.back_buffer, x, y, colour, text, alignment);
}

void DrawShadowedText(const HudContext& hud, const FontState& font, int32_t x, int32_t y,
                      uint32_t colour, std::string_view text, int32_t alignment) {
  DrawHudText(hud, font, x + 1, y + 1, kBlack, text, alignment);
  DrawHudText(hud, font, x, y, colour, text, alignment);
}

void ToggleBeginnerBlink(const HudContext& hud) {
  constexpr uint32_t kBlinkMs = 400;
  if (ElapsedMs(hud.now, hud.state.blink_time) > kBlinkMs) {
    hud.state.blink_time = hud.now;
    hud.state.blink ^= 1;
  }
}

std::string ScoreAgainstParText(int32_t score) {
  if (score == 0) return "E";
  return FormatText("%+d", score);
}

}  // namespace wz::game
