#pragma once

#include <array>
#include <cstdint>

#include "game/chat/chat_drawing.h"
#include "game/hud/hud_layout.h"
#include "game/hud/hud_picture_set.h"
#include "game/records/game_limits.h"

namespace wz::game {

// Where the pointer hits the aim screen, in back-buffer pixels.

// The chat macro menu: kChatMenuRect, one item per macro and kChatMenuItemHeight pixels down.
inline constexpr int32_t kChatMenuItems = static_cast<int32_t>(kChatMacroCount);

// The overview map's click area: the map less 5 pixels on each side, both ends in.
inline constexpr int32_t kMapLeft = kOverviewMap.left;
inline constexpr int32_t kMapTop = kOverviewMap.top;
inline constexpr int32_t kMapClickLeft = kOverviewMap.left + kMapMargin;
inline constexpr int32_t kMapClickTop = kOverviewMap.top + kMapMargin;
inline constexpr int32_t kMapClickRight = kOverviewMap.right - kMapMargin;
inline constexpr int32_t kMapClickBottom = kOverviewMap.bottom - kMapMargin;
static_assert(kMapClickRight == 785 && kMapClickBottom == 305);
// Clicks above this line on the main view aim there.
inline constexpr int32_t kMainViewBottom = 530;

// The club menu: its origin and each club's rectangle (left, top, right, bottom) from there.
inline constexpr int32_t kClubMenuX = kClubMenuOrigin.x;
inline constexpr int32_t kClubMenuY = kClubMenuOrigin.y;
struct ClubMenuRect {
  int32_t left, top, right, bottom;
};
inline constexpr std::array<ClubMenuRect, kClubCount> kClubMenuRects = {{
    {144, 41, 182, 66},   {206, 4, 239, 31},    {234, 34, 272, 62},  {235, 70, 273, 94},
    {131, 75, 157, 103},  {166, 79, 186, 113},  {190, 86, 210, 121}, {216, 92, 234, 126},
    {131, 118, 163, 149}, {167, 123, 191, 157}, {195, 128, 218, 162}, {133, 158, 165, 182},
    {170, 170, 196, 197}, {208, 177, 240, 200},
}};
static_assert(kClubMenuRects.size() == kClubCount);

// The shot button is hit in a rectangle smaller than its picture.
inline constexpr int32_t kShotHitX = 622;
inline constexpr int32_t kShotHitY = 461;
inline constexpr int32_t kShotHitWidthLess = 83;
inline constexpr int32_t kShotHitHeightLess = 60;
inline constexpr int32_t kClubHitWidthLess = 15;

bool PointInRect(int32_t x, int32_t y, int32_t left, int32_t top, int32_t width, int32_t height);

// The hit rectangle of a button of the aim screen: its picture at its position, with the shot and
// club buttons' smaller areas.
struct HitRect {
  int32_t left = 0, top = 0, width = 0, height = 0;
};
HitRect ButtonHitRect(const HudPictures& pictures, HudButton button);

bool InChatMenuRect(int32_t x, int32_t y);
// The chat menu item at a height within the menu.
int32_t ChatMenuItemAtY(int32_t y);
bool InMapClickArea(int32_t x, int32_t y);
bool InClubMenuRect(int32_t club, int32_t x, int32_t y);

}  // namespace wz::game
