#pragma once

#include <cstdint>
#include <string_view>

namespace wz {

// The pixel formats of surfaces: colour layouts (high bit first) and depth-buffer layouts.
enum class PixelFormat : uint8_t {
  kRgb565,
  kRgb555,
  kArgb1555,
  kArgb4444,
  kRgb888,
  kArgb8888,
  kZ16,
  kZ24,
  kZ32,
};

inline constexpr PixelFormat kAllPixelFormats[] = {
    PixelFormat::kRgb565,   PixelFormat::kRgb555, PixelFormat::kArgb1555,
    PixelFormat::kArgb4444, PixelFormat::kRgb888, PixelFormat::kArgb8888,
    PixelFormat::kZ16,      PixelFormat::kZ24,    PixelFormat::kZ32,
};

// What a surface description tells about its format: sizes and the channel masks of a pixel value.
// Depth formats have no colour masks and a non-zero z depth.
struct PixelFormatInfo {
  uint32_t bits_per_pixel = 0;
  uint32_t bytes_per_pixel = 0;
  uint32_t red_mask = 0;
  uint32_t green_mask = 0;
  uint32_t blue_mask = 0;
  uint32_t alpha_mask = 0;
  uint32_t z_bits = 0;
};

PixelFormatInfo DescribePixelFormat(PixelFormat format);
std::string_view PixelFormatName(PixelFormat format);

// Reads and writes one pixel value of bytes_per_pixel bytes, little-endian.
uint32_t ReadPixelValue(const uint8_t* at, uint32_t bytes_per_pixel);
void WritePixelValue(uint8_t* at, uint32_t bytes_per_pixel, uint32_t value);

// The 8-bit red, green and blue of a colour pixel value (0xRRGGBB); depth formats give grey.
uint32_t PixelValueToRgb(PixelFormat format, uint32_t value);

}  // namespace wz
