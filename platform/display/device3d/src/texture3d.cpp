#include "platform/display/device3d/texture3d.h"

namespace wz {

namespace {

// Expands a channel of `bits` bits (at `shift`) to 8 bits by repeating its high bits.
uint32_t Expand(uint32_t value, uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = __builtin_ctz(mask);
  const int bits = __builtin_popcount(mask);
  uint32_t c = (value & mask) >> shift;
  c <<= (8 - bits);
  uint32_t result = c;
  for (int filled = bits; filled < 8; filled += bits) result |= c >> filled;
  return result & 0xFF;
}

}  // namespace

const std::vector<uint32_t>& Texture3D::Argb() {
  if (!stale_) return argb_;
  const PixelFormatInfo& info = surface_.Info();
  const uint32_t width = surface_.Width();
  const uint32_t height = surface_.Height();
  argb_.resize(size_t{width} * height);
  for (uint32_t y = 0; y < height; ++y) {
    const uint8_t* row = surface_.Row(y);
    for (uint32_t x = 0; x < width; ++x) {
      const uint32_t v = ReadPixelValue(row + size_t{x} * info.bytes_per_pixel, info.bytes_per_pixel);
      const uint32_t a = info.alpha_mask != 0 ? Expand(v, info.alpha_mask) : 0xFF;
      argb_[size_t{y} * width + x] = (a << 24) | (Expand(v, info.red_mask) << 16) |
                                     (Expand(v, info.green_mask) << 8) | Expand(v, info.blue_mask);
    }
  }
  stale_ = false;
  return argb_;
}

}  // namespace wz
