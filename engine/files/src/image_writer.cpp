#include "engine/files/image_writer.h"

#include <algorithm>

#include "platform/base/byte_codec.h"
#include "platform/base/char_field.h"
#include "platform/base/files.h"

namespace wz {

std::vector<uint8_t> EncodeRunLength(std::span<const uint8_t> pixels, uint8_t key_index) {
  std::vector<uint8_t> data;
  size_t i = 0;
  bool skip = true;
  while (i < pixels.size()) {
    size_t n = 0;
    while (i + n < pixels.size() && n < 255 && (pixels[i + n] == key_index) == skip) ++n;
    data.push_back(static_cast<uint8_t>(n));
    if (!skip) data.insert(data.end(), pixels.begin() + static_cast<std::ptrdiff_t>(i),
                           pixels.begin() + static_cast<std::ptrdiff_t>(i + n));
    i += n;
    skip = !skip;
  }
  return data;
}

std::optional<PaletteImage> MakePaletteImage(uint16_t width, uint16_t height, uint8_t key_index,
                                             std::span<const PaletteEntry> palette,
                                             std::span<const uint8_t> pixels) {
  if (pixels.size() != size_t{width} * height || palette.size() > kPaletteTableSize) {
    return std::nullopt;
  }
  PaletteImage image;
  image.header.magic = kImageMagic;
  image.header.width = width;
  image.header.height = height;
  image.header.key_index = key_index;
  image.header.palette_count = static_cast<uint16_t>(palette.size());
  image.palette.assign(kPaletteTableSize, PaletteEntry{});
  std::copy(palette.begin(), palette.end(), image.palette.begin());
  image.pixels = EncodeRunLength(pixels, key_index);
  image.header.data_size = static_cast<uint32_t>(image.pixels.size());
  image.coded = 1;
  return image;
}

std::vector<uint8_t> SerializeImageFile(const PaletteImage& image) {
  const std::vector<uint8_t> data =
      image.coded != 0 ? image.pixels : EncodeRunLength(image.pixels, image.header.key_index);
  ByteWriter writer;
  const ImageHeader& h = image.header;
  writer.Bytes(FieldBytes(h.magic));
  writer.U16(h.reserved);
  writer.U16(h.width);
  writer.U16(h.height);
  writer.U8(h.key_index);
  writer.U16(h.palette_count);
  writer.U32(static_cast<uint32_t>(data.size()));
  for (size_t i = 0; i < h.palette_count; ++i) {
    const PaletteEntry entry = i < image.palette.size() ? image.palette[i] : PaletteEntry{};
    writer.U8(entry.blue);
    writer.U8(entry.green);
    writer.U8(entry.red);
    writer.U8(entry.reserved);
  }
  writer.Bytes(data);
  return writer.Take();
}

bool WriteImageFile(const std::filesystem::path& path, const PaletteImage& image) {
  const std::vector<uint8_t> bytes = SerializeImageFile(image);
  return WriteFileAtomic(path, std::span<const uint8_t>(bytes));
}

}  // namespace wz
