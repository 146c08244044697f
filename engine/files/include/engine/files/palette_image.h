#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace wz {

// The image file (.qli): a 19-byte header, the palette and run-length coded pixels.
inline constexpr std::array<char, 6> kImageMagic = {'Q', 'L', 'I', 'B', 'M', 'P'};
inline constexpr size_t kImageHeaderBytes = 19;
inline constexpr size_t kPaletteEntryBytes = 4;
// Pixels are 8-bit palette indices, so the drawing code needs at most this many colours.
inline constexpr size_t kPaletteTableSize = 256;
// The largest picture decoded: far above any picture of the game, far below what a hostile header
// could ask for (65535 x 65535).
inline constexpr uint64_t kMaxImagePixels = uint64_t{4096} * 4096;

struct ImageHeader {
  std::array<char, 6> magic = {};
  uint16_t reserved = 0;  // kept as read, never interpreted
  uint16_t width = 0;
  uint16_t height = 0;
  uint8_t key_index = 0;  // palette index drawn as transparent
  uint16_t palette_count = 0;
  uint32_t data_size = 0;  // bytes of run-length data in the file

  friend bool operator==(const ImageHeader&, const ImageHeader&) = default;
};

struct PaletteEntry {
  uint8_t blue = 0;
  uint8_t green = 0;
  uint8_t red = 0;
  uint8_t reserved = 0;  // kept as read, never interpreted

  friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

// A picture in memory. `palette` always has kPaletteTableSize entries: the file's entries first,
// zero past them. `pixels` holds the file's run-length data while `coded` is 1 (header.data_size
// bytes) and width x height palette indices, row after row, once decoded (`coded` 0). An empty
// record has no palette, no pixels and an all-zero header.
struct PaletteImage {
  ImageHeader header;
  std::vector<PaletteEntry> palette;
  std::vector<uint8_t> pixels;
  int32_t coded = 0;

  bool IsEmpty() const { return palette.empty() && pixels.empty() && header == ImageHeader{}; }
};

// Results of the image functions: 0 success, negative failures.
enum ImageFileResult : int32_t {
  kImageOk = 0,
  kImageCannotOpen = -1,
  kImageBadMagic = -2,
  kImageTruncated = -3,   // shorter than its palette count and data size say
  kImageTooLarge = -4,    // width x height above kMaxImagePixels
  kImageOutOfMemory = -5,
};

// Parses the bytes of an image file into `image` (coded, flag 1). On failure `image` is left as it
// was. Bytes after the pixel data are ignored.
int32_t ParseImageFile(std::span<const uint8_t> bytes, PaletteImage& image);

// Reads an image file; the record then holds the palette and the run-length data, flag 1.
int32_t ReadImageFile(PaletteImage& image, const std::filesystem::path& path);

// Replaces the run-length data by width x height decoded pixels and sets the flag to 0. Runs are
// cut at the end of the picture; a literal run is cut at the end of the data; pixels the data does
// not reach are the key index. A record already decoded is left as it is.
int32_t DecodeImage(PaletteImage& image);

// Walks run-length data of a picture of `total` pixels: counts alternate between pixels of the key
// index, skipped, and literal runs whose indices follow their count, the first count a skip.
// Calls `literal(position, indices, count)` for every literal run, cut as DecodeImage says.
template <typename LiteralRun>
void ForEachLiteralRun(std::span<const uint8_t> data, size_t total, const LiteralRun& literal) {
  size_t out = 0;
  size_t in = 0;
  bool skip = true;
  while (in < data.size() && out < total) {
    const size_t count = data[in++];
    if (skip) {
      out += std::min(count, total - out);
    } else {
      const size_t n = std::min({count, total - out, data.size() - in});
      literal(out, data.data() + in, n);
      out += n;
      in += std::min(count, data.size() - in);
    }
    skip = !skip;
  }
}

// Decodes run-length data into a width x height picture (see DecodeImage).
std::vector<uint8_t> DecodeRunLength(std::span<const uint8_t> data, uint16_t width,
                                     uint16_t height, uint8_t key_index);

// Reads an image file and, unless keep_coded is non-zero, decodes it at once.
int32_t LoadImageFile(PaletteImage& image, const std::filesystem::path& path, int32_t keep_coded);

// Frees palette and pixels and empties the record. Always 0; an empty record is allowed.
int32_t ReleaseImage(PaletteImage& image);

}  // namespace wz
