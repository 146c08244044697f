#include "engine/draw/pixel_color.h"

#include <algorithm>

namespace wz {

PixelLayout LayoutOf(const PixelFormatInfo& info) {
  if (info.red_mask == 0) return PixelLayout::kNone;
  switch (info.bits_per_pixel) {
    case 16:
      if (info.green_mask == 0x07E0) return PixelLayout::k565;
      if (info.green_mask == 0x03E0) return PixelLayout::k555;
      if (info.green_mask == 0x00F0) return PixelLayout::k4444;
      return PixelLayout::kNone;
    case 24: return PixelLayout::k888;
    case 32: return PixelLayout::k8888;
    default: return PixelLayout::kNone;
  }
}

uint32_t ColorToPixel(const Surface& surface, uint32_t c) {
  const PixelFormatInfo& info = surface.Info();
  switch (LayoutOf(info)) {
    case PixelLayout::k565:
      return ((c >> 8) & info.red_mask) | ((c >> 5) & info.green_mask) | ((c >> 3) & info.blue_mask);
    case PixelLayout::k555:
      return ((c >> 9) & info.red_mask) | ((c >> 6) & info.green_mask) | ((c >> 3) & info.blue_mask);
    case PixelLayout::k4444:
      return ((c >> 12) & info.red_mask) | ((c >> 8) & info.green_mask) | ((c >> 4) & info.blue_mask);
    default:
      return c;
  }
}

PixelTable MakePixelTable(std::span<const PaletteEntry> palette, const PixelFormatInfo& info,
                          bool opaque_alpha) {
  PixelTable table{};
  const PixelLayout layout = LayoutOf(info);
  const uint32_t alpha = opaque_alpha && (layout == PixelLayout::k555 || layout == PixelLayout::k4444)
                             ? info.alpha_mask
                             : 0;
  const size_t count = std::min(palette.size(), table.size());
  for (size_t i = 0; i < count; ++i) {
    const uint32_t r = palette[i].red;
    const uint32_t g = palette[i].green;
    const uint32_t b = palette[i].blue;
    switch (layout) {
      case PixelLayout::k565: table[i] = ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3); break;
      case PixelLayout::k555: table[i] = ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3) | alpha; break;
      case PixelLayout::k4444: table[i] = ((r >> 4) << 8) | ((g >> 4) << 4) | (b >> 4) | alpha; break;
      case PixelLayout::k888: table[i] = (r << 16) | (g << 8) | b; break;
      case PixelLayout::k8888:
        table[i] = (uint32_t{palette[i].reserved} << 24) | (r << 16) | (g << 8) | b;
        break;
      case PixelLayout::kNone: break;
    }
  }
  return table;
}

}  // namespace wz
