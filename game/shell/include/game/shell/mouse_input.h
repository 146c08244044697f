#pragma once

#include <cstdint>

#include "game/shell/game_instance.h"
#include "game/shell/shell_services.h"

namespace wz {

// The chat macro menu of the aim screen.
inline constexpr int32_t kChatMenuLeft = 100;
inline constexpr int32_t kChatMenuTop = 442;
inline constexpr int32_t kChatMenuRight = 432;
inline constexpr int32_t kChatMenuBottom = 568;
inline constexpr int32_t kChatMenuItemHeight = 16;
inline constexpr int32_t kChatMenuItems = 8;

// The overview map's click area: the map at (630, 10), 160 x 300, less 5 pixels, both ends in.
inline constexpr int32_t kMapLeft = 630;
inline constexpr int32_t kMapTop = 10;
inline constexpr int32_t kMapClickLeft = 635;
inline constexpr int32_t kMapClickTop = 15;
inline constexpr int32_t kMapClickRight = 785;
inline constexpr int32_t kMapClickBottom = 305;
// Clicks above this line on the main view aim there.
inline constexpr int32_t kMainViewBottom = 530;

// The club menu: its origin and each club's rectangle (left, top, right, bottom) from there.
inline constexpr int32_t kClubMenuX = 514;
inline constexpr int32_t kClubMenuY = 343;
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
  int32_t left, top, width, height;
};
HitRect ButtonHitRect(const HudPictures& pictures, HudButton button);

void HandleHover(GameInstance& instance, ShellServices& services, int32_t x, int32_t y);
void HandleClick(GameInstance& instance, ShellServices& services, int32_t x, int32_t y);

// Aims at the course point under a click on the overview map, when it is nearer the pin than the
// ball.
void MapClickToAim(Game& game, ShellServices& services, int32_t x, int32_t y);

}  // namespace wz
