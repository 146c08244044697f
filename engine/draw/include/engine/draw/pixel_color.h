#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/files/palette_image.h"
#include "platform/display/surface.h"

namespace wz {

// How the drawing code writes a surface's pixels, told by its description.
enum class PixelLayout {
  k565,
  k555,   // also with the alpha bit (1555)
  k4444,
  k888,
  k8888,
  kNone,  // depth buffers: the drawing operations leave them alone
};

PixelLayout LayoutOf(const PixelFormatInfo& info);

// A 0xRRGGBB colour as a pixel value of the surface: 5-6-5 and 5-5-5 keep each channel's high
// bits, 4-4-4-4 likewise (no alpha); 24- and 32-bit surfaces and depth buffers take it unchanged.
uint32_t ColorToPixel(const Surface& surface, uint32_t color);

// One pixel value per possible palette index (entries B, G, R, x). With opaque_alpha, layouts
// with alpha bits get them all set, so drawn pixels are opaque.
using PixelTable = std::array<uint32_t, kPaletteTableSize>;
PixelTable MakePixelTable(std::span<const PaletteEntry> palette, const PixelFormatInfo& info,
                          bool opaque_alpha);

}  // namespace wz
