#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/files/image_writer.h"
#include "engine/files/palette_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  wz::PaletteImage image;
  if (wz::ParseImageFile(std::span<const uint8_t>(data, size), image) != wz::kImageOk) {
    if (!image.IsEmpty()) __builtin_trap();
    return 0;
  }
  if (image.palette.size() != wz::kPaletteTableSize) __builtin_trap();
  if (image.pixels.size() != image.header.data_size) __builtin_trap();
  if (wz::DecodeImage(image) != wz::kImageOk) __builtin_trap();
  if (image.pixels.size() != size_t{image.header.width} * image.header.height) __builtin_trap();

  // What the writer makes of the decoded picture reads back to the same pixels.
  wz::PaletteImage again;
  if (wz::ParseImageFile(wz::SerializeImageFile(image), again) != wz::kImageOk) __builtin_trap();
  if (wz::DecodeImage(again) != wz::kImageOk || again.pixels != image.pixels) __builtin_trap();
  return 0;
}
