#include "tools/kit/bmp_file.h"

#include "platform/base/byte_codec.h"

namespace wz::tools {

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

std::optional<Canvas> ReadBmp24(std::span<const uint8_t> bytes, Rgba key) {
  constexpr int32_t kLargest = 8192;
  ByteReader in(bytes);
  if (in.U8() != 'B' || in.U8() != 'M') return std::nullopt;
  const uint32_t pixels_at = in.At(10).U32();
  const int32_t width = in.At(18).I32();
  const int32_t height = in.At(22).I32();
  const uint16_t bits = in.At(28).U16();
  const uint32_t compression = in.U32();
  if (!in.Ok() || bits != 24 || compression != 0 || width <= 0 || height <= 0 || width > kLargest ||
      height > kLargest) {
    return std::nullopt;
  }
  const size_t row_bytes = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
  Canvas canvas(width, height);
  in.At(pixels_at);
  for (int32_t y = height - 1; y >= 0; --y) {
    const std::span<const uint8_t> row = in.Bytes(row_bytes);
    if (!in.Ok()) return std::nullopt;
    for (int32_t x = 0; x < width; ++x) {
      const Rgba p = {row[size_t(x) * 3 + 2], row[size_t(x) * 3 + 1], row[size_t(x) * 3], 255};
      canvas.Set(x, y, p == key ? kClear : p);
    }
  }
  return canvas;
}

}  // namespace wz::tools
