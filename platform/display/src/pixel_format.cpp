#include "platform/display/pixel_format.h"

namespace wz {

PixelFormatInfo DescribePixelFormat(PixelFormat format) {
  switch (format) {
    case PixelFormat::kRgb565:
      return {16, 2, 0xF800, 0x07E0, 0x001F, 0, 0};
    case PixelFormat::kRgb555:
      return {16, 2, 0x7C00, 0x03E0, 0x001F, 0, 0};
    case PixelFormat::kArgb1555:
      return {16, 2, 0x7C00, 0x03E0, 0x001F, 0x8000, 0};
    case PixelFormat::kArgb4444:
      return {16, 2, 0x0F00, 0x00F0, 0x000F, 0xF000, 0};
    case PixelFormat::kRgb888:
      return {24, 3, 0xFF0000, 0x00FF00, 0x0000FF, 0, 0};
    case PixelFormat::kArgb8888:
      return {32, 4, 0xFF0000, 0x00FF00, 0x0000FF, 0xFF000000, 0};
    case PixelFormat::kZ16:
      return {16, 2, 0, 0, 0, 0, 16};
    case PixelFormat::kZ24:
      return {24, 3, 0, 0, 0, 0, 24};
    case PixelFormat::kZ32:
      return {32, 4, 0, 0, 0, 0, 32};
  }
  return {};
}

std::string_view PixelFormatName(PixelFormat format) {
  switch (format) {
    case PixelFormat::kRgb565: return "565";
    case PixelFormat::kRgb555: return "555";
    case PixelFormat::kArgb1555: return "1555";
    case PixelFormat::kArgb4444: return "4444";
    case PixelFormat::kRgb888: return "888";
    case PixelFormat::kArgb8888: return "8888";
    case PixelFormat::kZ16: return "z16";
    case PixelFormat::kZ24: return "z24";
    case PixelFormat::kZ32: return "z32";
  }
  return "?";
}

uint32_t ReadPixelValue(const uint8_t* at, uint32_t bytes_per_pixel) {
  uint32_t value = 0;
  for (uint32_t i = 0; i < bytes_per_pixel; ++i) value |= uint32_t{at[i]} << (8 * i);
  return value;
}

void WritePixelValue(uint8_t* at, uint32_t bytes_per_pixel, uint32_t value) {
  for (uint32_t i = 0; i < bytes_per_pixel; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

namespace {

// Widens the masked channel of `value` to 8 bits by repeating its high bits.
uint32_t ChannelTo8(uint32_t value, uint32_t mask) {
  if (mask == 0) return 0;
  uint32_t shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  uint32_t bits = 0;
  while (((mask >> (shift + bits)) & 1) != 0 && shift + bits < 32) ++bits;
  const uint32_t channel = (value & mask) >> shift;
  if (bits >= 8) return channel >> (bits - 8);
  uint32_t widened = channel << (8 - bits);
  for (uint32_t filled = bits; filled < 8; filled += bits) widened |= widened >> bits;
  return widened & 0xFF;
}

}  // namespace

uint32_t PixelValueToRgb(PixelFormat format, uint32_t value) {
  const PixelFormatInfo info = DescribePixelFormat(format);
  if (info.z_bits != 0) {
    const uint32_t grey = value >> (info.z_bits - 8);
    return (grey << 16) | (grey << 8) | grey;
  }
  return (ChannelTo8(value, info.red_mask) << 16) | (ChannelTo8(value, info.green_mask) << 8) |
         ChannelTo8(value, info.blue_mask);
}

}  // namespace wz
