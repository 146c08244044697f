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

  ByteWriter writer(kFileHeader + kInfoHeader + pixel_bytes);
  writer.U8('B');
  writer.U8('M');
  writer.U32(kFileHeader + kInfoHeader + pixel_bytes);
  writer.U32(0);
  writer.U32(kFileHeader + kInfoHeader);
  writer.U32(kInfoHeader);
  writer.I32(static_cast<int32_t>(width));
  writer.I32(static_cast<int32_t>(height));
  writer.U16(1);   // planes
  writer.U16(24);  // bits per pixel
  writer.U32(0);   // no compression
  writer.U32(pixel_bytes);
  writer.I32(2835);  // 72 dots per inch
  writer.I32(2835);
  writer.U32(0);
  writer.U32(0);
  // Rows bottom up, each made whole and written at once (the padding stays zero).
  std::vector<uint8_t> row(row_bytes, 0);
  for (int32_t y = canvas.height() - 1; y >= 0; --y) {
    for (int32_t x = 0; x < canvas.width(); ++x) {
      const Rgba p = canvas.At(x, y);
      const Rgba c = p.a < 128 ? key : Mix(matte, Rgba{p.r, p.g, p.b, 255}, p.a / 255.0);
      uint8_t* pixel = &row[size_t(x) * 3];
      pixel[0] = c.b;
      pixel[1] = c.g;
      pixel[2] = c.r;
    }
    writer.Bytes(row);
  }
  return writer.Take();
}

}  // namespace wz
