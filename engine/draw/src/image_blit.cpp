#include "engine/draw/image_blit.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/draw/pixel_color.h"
#include "platform/display/display_result.h"

namespace wz {

namespace {

static_assert(std::endian::native == std::endian::little, "pixel stores assume little-endian");

// Writes n table pixels for n palette indices; the pixel width is fixed per instance so that the
// store compiles to one move.
template <uint32_t kBytes>
void WriteIndexSpan(uint8_t* to, const uint8_t* indices, int64_t n, const PixelTable& table) {
  for (int64_t i = 0; i < n; ++i, to += kBytes) {
    const uint32_t value = table[indices[i]];
    std::memcpy(to, &value, kBytes);  // little-endian: the low bytes are the pixel
  }
}

void WriteIndices(uint8_t* to, uint32_t bytes_per_pixel, const uint8_t* indices, int64_t n,
                  const PixelTable& table) {
  switch (bytes_per_pixel) {
    case 2: WriteIndexSpan<2>(to, indices, n, table); break;
    case 3: WriteIndexSpan<3>(to, indices, n, table); break;
    case 4: WriteIndexSpan<4>(to, indices, n, table); break;
    default: break;
  }
}

// Writes the table pixels of one picture row, leaving pixels that hold the key index as they
// were; the pixel width is fixed per instance so that each store compiles to one move.
template <uint32_t kBytes>
void WriteKeyedSpan(uint8_t* to, const uint8_t* indices, int64_t n, uint8_t key,
                    const PixelTable& table) {
  for (int64_t i = 0; i < n; ++i, to += kBytes) {
    if (indices[i] == key) continue;
    const uint32_t value = table[indices[i]];
    std::memcpy(to, &value, kBytes);
  }
}

void WriteKeyedIndices(uint8_t* to, uint32_t bytes_per_pixel, const uint8_t* indices, int64_t n,
                       uint8_t key, const PixelTable& table) {
  switch (bytes_per_pixel) {
    case 2: WriteKeyedSpan<2>(to, indices, n, key, table); break;
    case 3: WriteKeyedSpan<3>(to, indices, n, key, table); break;
    case 4: WriteKeyedSpan<4>(to, indices, n, key, table); break;
    default: break;
  }
}

}  // namespace

int32_t BlitImage(Surface& surface, const PaletteImage& image, int32_t x, int32_t y,
                  const Rect* source) {
  if (image.coded != 0) return BlitImageRle(surface, image, x, y);
  return BlitImageKeyed(surface, image, x, y, source);
}

int32_t BlitImageRle(Surface& surface, const PaletteImage& image, int32_t x, int32_t y) {
  SurfaceLock lock;
  if (const int32_t result = surface.Lock(lock); result != kDisplayOk) return result;
  const PixelFormatInfo& info = surface.Info();
  if (LayoutOf(info) == PixelLayout::kNone) {
    surface.Unlock();
    return kBlitDrawn;
  }
  const PixelTable table = MakePixelTable(image.palette, info, /*opaque_alpha=*/true);
  const uint32_t bpp = info.bytes_per_pixel;
  const int64_t width = image.header.width;
  const int64_t total = width * image.header.height;

  // Writes `count` literal indices starting at picture pixel `pos`, a row segment at a time,
  // keeping only what lands on the surface.
  auto write_literal = [&](int64_t pos, const uint8_t* indices, int64_t count) {
    while (count > 0) {
      const int64_t row = pos / width;
      const int64_t column = pos % width;
      const int64_t segment = std::min(count, width - column);
      const int64_t dest_y = int64_t{y} + row;
      if (dest_y >= 0 && dest_y < lock.height) {
        const int64_t first = std::max<int64_t>(0, -(int64_t{x} + column));
        const int64_t last = std::min<int64_t>(segment, int64_t{lock.width} - (int64_t{x} + column));
        if (first < last) {
          uint8_t* to = lock.bits + size_t(dest_y) * lock.pitch +
                        size_t(int64_t{x} + column + first) * bpp;
          WriteIndices(to, bpp, indices + first, last - first, table);
        }
      }
      pos += segment;
      indices += segment;
      count -= segment;
    }
  };

  ForEachLiteralRun(image.pixels, static_cast<size_t>(total),
                    [&](size_t pos, const uint8_t* indices, size_t count) {
                      write_literal(int64_t(pos), indices, int64_t(count));
                    });
  surface.Unlock();
  return kBlitDrawn;
}

int32_t BlitImageKeyed(Surface& surface, const PaletteImage& image, int32_t x, int32_t y,
                       const Rect* source) {
  const int64_t image_width = image.header.width;
  const int64_t image_height = image.header.height;
  if (image.coded != 0 || image.pixels.size() < size_t(image_width * image_height)) {
    return kDisplayErrInvalidParams;
  }
  SurfaceLock lock;
  if (const int32_t result = surface.Lock(lock); result != kDisplayOk) return result;

  const Rect wanted = source != nullptr ? *source
                                        : Rect{0, 0, int32_t(image_width), int32_t(image_height)};
  int64_t left = wanted.left, top = wanted.top, right = wanted.right, bottom = wanted.bottom;
  int64_t dest_x = x, dest_y = y;
  // Keep the rectangle on the picture: columns before the first one shift the drawing right.
  if (left < 0) {
    dest_x -= left;
    left = 0;
  }
  if (top < 0) {
    dest_y -= top;
    top = 0;
  }
  right = std::min(right, image_width);
  bottom = std::min(bottom, image_height);
  // Then on the surface.
  if (dest_x < 0) {
    left -= dest_x;
    dest_x = 0;
  }
  if (dest_y < 0) {
    top -= dest_y;
    dest_y = 0;
  }
  right = std::min(right, int64_t{lock.width} + left - dest_x);
  bottom = std::min(bottom, int64_t{lock.height} + top - dest_y);
  const PixelFormatInfo& info = surface.Info();
  if (left >= right || top >= bottom || LayoutOf(info) == PixelLayout::kNone) {
    surface.Unlock();
    return kBlitNothingToDraw;
  }

  const PixelTable table = MakePixelTable(image.palette, info, /*opaque_alpha=*/false);
  const uint32_t bpp = info.bytes_per_pixel;
  const uint8_t key = image.header.key_index;
  for (int64_t row = top; row < bottom; ++row) {
    const uint8_t* from = image.pixels.data() + size_t(row * image_width + left);
    uint8_t* to = lock.bits + size_t(dest_y + row - top) * lock.pitch + size_t(dest_x) * bpp;
    WriteKeyedIndices(to, bpp, from, right - left, key, table);
  }
  surface.Unlock();
  return kBlitDrawn;
}

}  // namespace wz
