#include "engine/draw/fill.h"

#include <algorithm>
#include <limits>

#include "engine/draw/pixel_color.h"
#include "platform/display/display_result.h"

namespace wz {

namespace {

int32_t PlusOne(int32_t v) { return v == std::numeric_limits<int32_t>::max() ? v : v + 1; }

uint32_t Halve(PixelLayout layout, uint32_t pixel) {
  switch (layout) {
    case PixelLayout::k565: return (pixel >> 1) & 0x7BEF;
    case PixelLayout::k555: return (pixel >> 1) & 0x3DEF;
    case PixelLayout::k4444: return (pixel >> 1) & 0x7777;
    case PixelLayout::k888: return (pixel >> 1) & 0x7F7F7F;
    case PixelLayout::k8888: return (pixel >> 1) & 0xFF7F7F7F;
    case PixelLayout::kNone: return pixel;
  }
  return pixel;
}

}  // namespace

int32_t FillSurface(Surface& surface, uint32_t color) {
  return surface.Fill(nullptr, ColorToPixel(surface, color));
}

int32_t FillSurfaceRect(Surface& surface, const Rect& rect, uint32_t color) {
  return surface.Fill(&rect, ColorToPixel(surface, color));
}

int32_t DarkenRect(Surface& surface, const Rect& rect) {
  SurfaceLock lock;
  if (const int32_t result = surface.Lock(lock); result != kDisplayOk) return result;
  const PixelLayout layout = LayoutOf(surface.Info());
  const uint32_t bpp = surface.Info().bytes_per_pixel;
  const int64_t left = std::max<int64_t>(rect.left, 0);
  const int64_t right = std::min<int64_t>(rect.right, lock.width);
  const int64_t top = std::max<int64_t>(rect.top, 0);
  const int64_t last_row = std::min<int64_t>(rect.bottom, int64_t{lock.height} - 1);
  if (layout != PixelLayout::kNone) {
    for (int64_t y = top; y <= last_row; ++y) {
      uint8_t* at = lock.bits + size_t(y) * lock.pitch + size_t(left) * bpp;
      for (int64_t x = left; x < right; ++x, at += bpp) {
        WritePixelValue(at, bpp, Halve(layout, ReadPixelValue(at, bpp)));
      }
    }
  }
  return surface.Unlock();
}

int32_t OutlineRect(Surface& surface, const Rect& r, uint32_t color) {
  FillSurfaceRect(surface, {r.left, r.top, r.right, PlusOne(r.top)}, color);
  FillSurfaceRect(surface, {r.left, r.bottom, r.right, PlusOne(r.bottom)}, color);
  FillSurfaceRect(surface, {r.left, r.top, PlusOne(r.left), r.bottom}, color);
  return FillSurfaceRect(surface, {r.right, r.top, PlusOne(r.right), PlusOne(r.bottom)}, color);
}

}  // namespace wz
