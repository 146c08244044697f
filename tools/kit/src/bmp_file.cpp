#include "tools/kit/bmp_file.h"

#include "platform/base/byte_codec.h"

namespace wz {

std::vector<uint8_t> WriteBmp24(const Canvas& canvas, Rgba key, Rgba matte) {
  constexpr uint32_t kFileHeader = 14;
  constexpr uint32_t kInfoHeader = 40;
  const uint32_t width = static_cast<uint32_t>(canvas.width());
  const uint32_t height = static_cast<uint32_t>(canvas.height());
  const uint32_t row_bytes = (width * 3 + 3) & ~3u;
  const uint32_t pixel_bytes = row_bytes * height;

  std::vector<uint8_t> out;
  out.reserve(kFileHeader + kInfoHeader + pixel_bytes);
  LittleEndianWriter writer(out);
  writer.WriteU8('B');
  writer.WriteU8('M');
  writer.WriteU32(kFileHeader + kInfoHeader + pixel_bytes);
  writer.WriteU32(0);
  writer.WriteU32(kFileHeader + kInfoHeader);
  writer.WriteU32(kInfoHeader);
  writer.WriteI32(static_cast<int32_t>(width));
  writer.WriteI32(static_cast<int32_t>(height));
  writer.WriteU16(1);   // planes
  writer.WriteU16(24);  // bits per pixel
  writer.WriteU32(0);   // no compression
  writer.WriteU32(pixel_bytes);
  writer.WriteI32(2835);  // 72 dots per inch
  writer.WriteI32(2835);
  writer.WriteU32(0);
  writer.WriteU32(0);
  for (int32_t y = canvas.height() - 1; y >= 0; --y) {
    for (int32_t x = 0; x < canvas.width(); ++x) {
      const Rgba p = canvas.At(x, y);
      const Rgba c = p.a < 128 ? key : Mix(matte, Rgba{p.r, p.g, p.b, 255}, p.a / 255.0);
      writer.WriteU8(c.b);
      writer.WriteU8(c.g);
      writer.WriteU8(c.r);
    }
    for (uint32_t pad = width * 3; pad < row_bytes; ++pad) writer.WriteU8(0);
  }
  return out;
}

}  // namespace wz
