#include "game/hud/hud_hit_areas.h"

#include <algorithm>

namespace wz::game {

bool PointInRect(int32_t x, int32_t y, int32_t left, int32_t top, int32_t width, int32_t height) {
  return x >= left && x < left + width && y >= top && y < top + height;
}

HitRect ButtonHitRect(const HudPictures& pictures, HudButton button) {
  const PictureSize size = pictures.buttons[button];
  const HudButtonLayout& layout = kHudButtons[button];
  switch (button) {
    case kHudShot:
      return {kShotHitX, kShotHitY, size.width - kShotHitWidthLess,
              size.height - kShotHitHeightLess};
    case kHudClub: return {layout.x, layout.y, size.width - kClubHitWidthLess, size.height};
    default: return {layout.x, layout.y, size.width, size.height};
  }
}

bool InChatMenuRect(int32_t x, int32_t y) {
  return x >= kChatMenuRect.left && x < kChatMenuRect.right && y >= kChatMenuRect.top &&
         y < kChatMenuRect.bottom;
}

int32_t ChatMenuItemAtY(int32_t y) {
  return std::min((y - kChatMenuRect.top) / kChatMenuItemHeight, kChatMenuItems - 1);
}

bool InMapClickArea(int32_t x, int32_t y) {
  return x >= kMapClickLeft && x <= kMapClickRight && y >= kMapClickTop && y <= kMapClickBottom;
}

bool InClubMenuRect(int32_t club, int32_t x, int32_t y) {
  if (club < 0 || club >= kClubCount) return false;
  const ClubMenuRect& r = kClubMenuRects[static_cast<size_t>(club)];
  return PointInRect(x, y, kClubMenuX + r.left, kClubMenuY + r.top, r.right - r.left,
                     r.bottom - r.top);
}

}  // namespace wz::game
