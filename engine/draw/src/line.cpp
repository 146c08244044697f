#include "engine/draw/line.h"

#include <algorithm>

#include "engine/draw/pixel_color.h"
#include "platform/display/display_result.h"

namespace wz {

namespace {

// One axis of the walk: start, direction and the error increment (|d| + 1, or 0 when still).
struct Axis {
  int64_t start = 0;
  int64_t sign = 0;
  uint64_t increment = 0;
};

Axis MakeAxis(int32_t from, int32_t to) {
  const int64_t d = int64_t{to} - from;
  return {from, (d > 0) - (d < 0), d == 0 ? 0 : uint64_t(d < 0 ? -d : d) + 1};
}

// How far the axis has moved before step k: after k error additions the sum k * increment has
// passed `steps` ceil(k * increment / steps) - 1 times.
int64_t Moved(const Axis& axis, uint64_t k, uint64_t steps) {
  if (k == 0 || axis.increment == 0) return 0;
  const unsigned __int128 total = static_cast<unsigned __int128>(k) * axis.increment;
  return int64_t((total + steps - 1) / steps) - 1;
}

// The steps [first, last] whose coordinate on this axis lies in [low, high); empty when first >
// last. The coordinate moves monotonically, so both ends are found by bisection.
void StepsInside(const Axis& axis, uint64_t steps, int64_t low, int64_t high, uint64_t& first,
                 uint64_t& last) {
  if (axis.sign == 0) {
    const bool inside = axis.start >= low && axis.start < high;
    first = inside ? 0 : 1;
    last = 0;
    if (inside) last = steps - 1;
    return;
  }
  // Moved(k) must lie in [min_moved, max_moved].
  const int64_t min_moved = axis.sign > 0 ? low - axis.start : axis.start - (high - 1);
  const int64_t max_moved = axis.sign > 0 ? (high - 1) - axis.start : axis.start - low;
  auto first_at_least = [&](int64_t bound) {  // smallest k with Moved(k) >= bound, or steps
    uint64_t lo = 0, hi = steps;
    while (lo < hi) {
      const uint64_t mid = lo + (hi - lo) / 2;
      if (Moved(axis, mid, steps) >= bound) hi = mid; else lo = mid + 1;
    }
    return lo;
  };
  first = first_at_least(min_moved);
  const uint64_t beyond = max_moved == INT64_MAX ? steps : first_at_least(max_moved + 1);
  if (beyond == 0 || first >= beyond) {
    first = 1;
    last = 0;
    return;
  }
  last = beyond - 1;
}

}  // namespace

int32_t DrawLineClipped(Surface& surface, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                        uint32_t color, const Rect& clip, bool use_clip) {
  const Axis ax = MakeAxis(x0, x1);
  const Axis ay = MakeAxis(y0, y1);
  const uint64_t steps = std::max(ax.increment, ay.increment);

  SurfaceLock lock;
  if (const int32_t result = surface.Lock(lock); result != kDisplayOk) return result;
  const Rect area = use_clip ? Intersect(clip, surface.Bounds()) : surface.Bounds();
  const PixelFormatInfo& info = surface.Info();
  if (steps == 0 || area.IsEmpty() || LayoutOf(info) == PixelLayout::kNone) {
    return surface.Unlock();
  }

  uint64_t first_x = 0, last_x = 0, first_y = 0, last_y = 0;
  StepsInside(ax, steps, area.left, area.right, first_x, last_x);
  StepsInside(ay, steps, area.top, area.bottom, first_y, last_y);
  const uint64_t first = std::max(first_x, first_y);
  const uint64_t last = std::min(last_x, last_y);
  if (first_x > last_x || first_y > last_y || first > last) return surface.Unlock();

  const uint32_t pixel = ColorToPixel(surface, color);
  const uint32_t bpp = info.bytes_per_pixel;
  // Resume the walk at step `first` with the error sums it would have had.
  int64_t x = ax.start + ax.sign * Moved(ax, first, steps);
  int64_t y = ay.start + ay.sign * Moved(ay, first, steps);
  auto error_at = [&](const Axis& axis) {
    return uint64_t(static_cast<unsigned __int128>(first) * axis.increment -
                    static_cast<unsigned __int128>(Moved(axis, first, steps)) * steps);
  };
  uint64_t ex = error_at(ax);
  uint64_t ey = error_at(ay);
  for (uint64_t k = first; k <= last; ++k) {
    if (x >= area.left && x < area.right && y >= area.top && y < area.bottom) {
      WritePixelValue(lock.bits + size_t(y) * lock.pitch + size_t(x) * bpp, bpp, pixel);
    }
    ex += ax.increment;
    ey += ay.increment;
    if (ex > steps) {
      ex -= steps;
      x += ax.sign;
    }
    if (ey > steps) {
      ey -= steps;
      y += ay.sign;
    }
  }
  return surface.Unlock();
}

int32_t DrawLine(Surface& surface, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t color) {
  return DrawLineClipped(surface, x0, y0, x1, y1, color, Rect{}, false);
}

}  // namespace wz
