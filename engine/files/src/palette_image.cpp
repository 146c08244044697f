#include "engine/files/palette_image.h"

#include <algorithm>
#include <new>
#include <utility>

#include "platform/base/byte_codec.h"
#include "platform/base/char_field.h"
#include "platform/base/files.h"

namespace wz {

namespace {

bool ReadImageHeader(ByteReader& reader, ImageHeader& header) {
  reader.BytesInto(FieldBytes(header.magic));
  header.reserved = reader.U16();
  header.width = reader.U16();
  header.height = reader.U16();
  header.key_index = reader.U8();
  header.palette_count = reader.U16();
  header.data_size = reader.U32();
  return reader.Ok();
}

}  // namespace

int32_t ParseImageFile(std::span<const uint8_t> bytes, PaletteImage& image) {
  ByteReader reader(bytes);
  PaletteImage read;
  if (!ReadImageHeader(reader, read.header)) {
    // A file too short for its magic is as foreign as one with the wrong magic.
    return bytes.size() >= kImageMagic.size() &&
                   std::equal(kImageMagic.begin(), kImageMagic.end(), bytes.begin())
               ? kImageTruncated
               : kImageBadMagic;
  }
  if (read.header.magic != kImageMagic) return kImageBadMagic;
  if (uint64_t{read.header.width} * read.header.height > kMaxImagePixels) return kImageTooLarge;
  const uint64_t palette_bytes = uint64_t{read.header.palette_count} * kPaletteEntryBytes;
  if (palette_bytes + read.header.data_size > reader.Remaining()) return kImageTruncated;
  try {
    read.palette.assign(kPaletteTableSize, PaletteEntry{});
    for (uint32_t i = 0; i < read.header.palette_count; ++i) {
      PaletteEntry entry;
      entry.blue = reader.U8();
      entry.green = reader.U8();
      entry.red = reader.U8();
      entry.reserved = reader.U8();
      // Entries past the table can never be named by an 8-bit pixel.
      if (i < kPaletteTableSize) read.palette[i] = entry;
    }
    read.pixels.resize(read.header.data_size);
    reader.BytesInto(read.pixels);
  } catch (const std::bad_alloc&) {
    return kImageOutOfMemory;
  }
  read.coded = 1;
  image = std::move(read);
  return kImageOk;
}

int32_t ReadImageFile(PaletteImage& image, const std::filesystem::path& path) {
  const std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(path);
  if (!bytes) return kImageCannotOpen;
  return ParseImageFile(*bytes, image);
}

std::vector<uint8_t> DecodeRunLength(std::span<const uint8_t> data, uint16_t width,
                                     uint16_t height, uint8_t key_index) {
  const size_t total = size_t{width} * height;
  // The picture holds the key index everywhere a literal run does not write.
  std::vector<uint8_t> pixels(total, key_index);
  ForEachLiteralRun(data, total, [&pixels](size_t position, const uint8_t* indices, size_t count) {
    std::copy_n(indices, count, pixels.begin() + static_cast<std::ptrdiff_t>(position));
  });
  return pixels;
}

int32_t DecodeImage(PaletteImage& image) {
  if (image.coded == 0) return kImageOk;
  if (uint64_t{image.header.width} * image.header.height > kMaxImagePixels) return kImageTooLarge;
  try {
    image.pixels = DecodeRunLength(image.pixels, image.header.width, image.header.height,
                                   image.header.key_index);
  } catch (const std::bad_alloc&) {
    return kImageOutOfMemory;
  }
  image.coded = 0;
  return kImageOk;
}

int32_t LoadImageFile(PaletteImage& image, const std::filesystem::path& path, int32_t keep_coded) {
  PaletteImage loaded;
  const int32_t result = ReadImageFile(loaded, path);
  if (result != kImageOk) return result;
  if (keep_coded == 0) {
    const int32_t decoded = DecodeImage(loaded);
    if (decoded != kImageOk) return decoded;
  }
  image = std::move(loaded);
  return kImageOk;
}

int32_t ReleaseImage(PaletteImage& image) {
  image = PaletteImage{};
  return kImageOk;
}

}  // namespace wz
