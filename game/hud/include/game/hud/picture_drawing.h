#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/draw/text.h"
#include "engine/files/palette_image.h"
#include "game/hud/hud_context.h"
#include "platform/display/rect.h"
#include "platform/display/surface.h"

namespace wz::game {

// The size of a decoded picture (0 for one not loaded).
inline int32_t PictureWidth(const PaletteImage& picture) { return picture.header.width; }
inline int32_t PictureHeight(const PaletteImage& picture) { return picture.header.height; }

// Draws a whole picture at (x, y), clipped to the surface; an empty (unloaded) picture is skipped.
void DrawPicture(Surface& surface, const PaletteImage& picture, int32_t x, int32_t y);

// Draws a whole picture centred on (x, y).
void DrawPictureCentred(Surface& surface, const PaletteImage& picture, int32_t x, int32_t y);

// The frames of a decoded strip: rows of `frame_height` stacked down, or columns of
// `frame_width` side by side. The index is clamped to the frames the picture holds; a picture
// too small for one frame draws nothing.
int32_t StripRowCount(const PaletteImage& picture, int32_t frame_height);
int32_t StripColumnCount(const PaletteImage& picture, int32_t frame_width);
Rect StripRow(const PaletteImage& picture, int32_t row, int32_t frame_height);
Rect StripColumn(const PaletteImage& picture, int32_t column, int32_t frame_width);
// The cell (column, row) of a strip of equal cells.
Rect StripCell(const PaletteImage& picture, int32_t column, int32_t row, int32_t cell_width,
               int32_t cell_height);
void DrawPicturePart(Surface& surface, const PaletteImage& picture, const Rect& source, int32_t x,
                     int32_t y);

// Copies the view background onto the back buffer: whole, one rectangle, or one area.
void RestoreViewBackground(const HudContext& hud);
void RestoreViewRect(const HudContext& hud, const Rect& rect);
void RestoreViewArea(const HudContext& hud, int32_t left, int32_t top, int32_t width,
                     int32_t height);

// "%3d" of the whole yards from 5 on, else "%4.2f".
std::string FormatDistance(float yards);

// The level icon (0..17) in its frame of 0xEFB45C on black.
void DrawLevelIcon(const HudContext& hud, int32_t level, int32_t x, int32_t y);
// The width of the icon with its frame.
int32_t LevelIconWidth(const HudContext& hud);

// A font of the HUD.
FontState HudFont(const HudContext& hud, std::string_view face, int32_t width, int32_t height,
                  uint8_t bold);

// The width the text takes when drawn in the font.
int32_t TextWidth(const HudContext& hud, const FontState& font, std::string_view text);

void DrawHudText(const HudContext& hud, const FontState& font, int32_t x, int32_t y,
                 uint32_t colour, std::string_view text, int32_t alignment = kTextAlignLeft);
// Black one pixel down and right, then the colour.
void DrawShadowedText(const HudContext& hud, const FontState& font, int32_t x, int32_t y,
                      uint32_t colour, std::string_view text, int32_t alignment = kTextAlignLeft);

// The beginner level's pictures blink every 400 ms.
void ToggleBeginnerBlink(const HudContext& hud);

// The score against par: "+n" above 0, "E" for 0, "-n" below.
std::string ScoreAgainstParText(int32_t score);

}  // namespace wz::game
