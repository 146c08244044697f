// Pictures from image files and coordinates from anywhere must never draw outside the surface:
// the input gives a position, a source rectangle, a line and an image file.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "engine/draw/fill.h"
#include "engine/draw/image_blit.h"
#include "engine/draw/line.h"

namespace {

int32_t TakeInt32(const uint8_t*& data, size_t& size) {
  int32_t value = 0;
  if (size >= 4) {
    std::memcpy(&value, data, 4);
    data += 4;
    size -= 4;
  }
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int32_t x = TakeInt32(data, size) % 200;
  const int32_t y = TakeInt32(data, size) % 200;
  const wz::Rect source{TakeInt32(data, size), TakeInt32(data, size), TakeInt32(data, size),
                        TakeInt32(data, size)};
  const int32_t line[4] = {TakeInt32(data, size), TakeInt32(data, size), TakeInt32(data, size),
                           TakeInt32(data, size)};
  wz::Surface surface = *wz::Surface::Create(64, 48, wz::PixelFormat::kRgb565);
  wz::DrawLineClipped(surface, line[0], line[1], line[2], line[3], 0xFFFFFF, source, true);
  wz::DarkenRect(surface, source);
  wz::OutlineRect(surface, source, 0x00FF00);

  wz::PaletteImage image;
  if (wz::ParseImageFile(std::span<const uint8_t>(data, size), image) != wz::kImageOk) return 0;
  if (uint64_t{image.header.width} * image.header.height > 512 * 512) return 0;
  wz::BlitImage(surface, image, x, y);
  if (wz::DecodeImage(image) == wz::kImageOk) wz::BlitImage(surface, image, x, y, &source);
  return 0;
}
