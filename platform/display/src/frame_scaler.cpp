#include "platform/display/frame_scaler.h"

#include <bit>
#include <cstring>

#include "platform/display/frame_fit.h"
#include "platform/display/window_events.h"

namespace wz {

namespace {

// An 8-bit channel placed into the bits of `mask`: its top bits when the mask is narrower.
uint32_t Place(uint32_t channel8, uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  const uint32_t value = bits >= 8 ? channel8 << (bits - 8) : channel8 >> (8 - bits);
  return (value << shift) & mask;
}

bool Contiguous(uint32_t mask) {
  if (mask == 0) return true;
  const uint32_t shifted = mask >> std::countr_zero(mask);
  return (shifted & (shifted + 1)) == 0;
}

}  // namespace

std::optional<FrameScaler> FrameScaler::ForLayout(const PackedPixelLayout& layout) {
  if (layout.bytes_per_pixel < 2 || layout.bytes_per_pixel > 4) return std::nullopt;
  for (uint32_t mask : {layout.red_mask, layout.green_mask, layout.blue_mask, layout.alpha_mask}) {
    if (!Contiguous(mask)) return std::nullopt;
  }
  if (layout.red_mask == 0 || layout.green_mask == 0 || layout.blue_mask == 0) return std::nullopt;
  return FrameScaler(layout);
}

FrameScaler::FrameScaler(const PackedPixelLayout& layout)
    : bytes_per_pixel_(layout.bytes_per_pixel), colours_(65536) {
  for (uint32_t v = 0; v < 65536; ++v) {
    const uint32_t r5 = (v >> 11) & 31;
    const uint32_t g6 = (v >> 5) & 63;
    const uint32_t b5 = v & 31;
    const uint32_t r8 = (r5 * 255 + 15) / 31;
    const uint32_t g8 = (g6 * 255 + 31) / 63;
    const uint32_t b8 = (b5 * 255 + 15) / 31;
    colours_[v] = Place(r8, layout.red_mask) | Place(g8, layout.green_mask) |
                  Place(b8, layout.blue_mask) | layout.alpha_mask;
  }
  black_ = layout.alpha_mask;
}

Rect FrameScaler::FrameRect(int32_t width, int32_t height) { return FitFrame(width, height); }

void FrameScaler::Write(uint8_t* at, uint32_t value) const {
  switch (bytes_per_pixel_) {
    case 4: std::memcpy(at, &value, 4); break;
    case 2: {
      const uint16_t v16 = static_cast<uint16_t>(value);
      std::memcpy(at, &v16, 2);
      break;
    }
    default:
      at[0] = uint8_t(value);
      at[1] = uint8_t(value >> 8);
      at[2] = uint8_t(value >> 16);
      break;
  }
}

void FrameScaler::FillBlack(uint8_t* row, int32_t from, int32_t to) const {
  for (int32_t x = from; x < to; ++x) Write(row + size_t(x) * bytes_per_pixel_, black_);
}

void FrameScaler::MapTo(const Rect& place) {
  if (place == mapped_place_ && !columns_.empty()) return;
  mapped_place_ = place;
  const int64_t width = place.Width();
  const int64_t height = place.Height();
  columns_.resize(size_t(width));
  rows_.resize(size_t(height));
  // The frame pixel under each target pixel's centre.
  for (int64_t x = 0; x < width; ++x) columns_[size_t(x)] = int32_t((2 * x + 1) * kClientWidth / (2 * width));
  for (int64_t y = 0; y < height; ++y) rows_[size_t(y)] = int32_t((2 * y + 1) * kClientHeight / (2 * height));
}

void FrameScaler::Draw(const uint8_t* frame_rows, int32_t frame_pitch, const PixelTarget& target,
                       bool borders) {
  if (target.pixels == nullptr || target.width <= 0 || target.height <= 0) return;
  const Rect place = FrameRect(target.width, target.height);
  if (place.IsEmpty()) return;
  MapTo(place);
  const size_t bpp = bytes_per_pixel_;
  const size_t row_bytes = size_t(place.Width()) * bpp;
  for (int32_t y = 0; y < target.height; ++y) {
    uint8_t* row = target.pixels + size_t(y) * size_t(target.pitch);
    if (y < place.top || y >= place.bottom) {
      if (borders) FillBlack(row, 0, target.width);
      continue;
    }
    if (borders) {
      FillBlack(row, 0, place.left);
      FillBlack(row, place.right, target.width);
    }
    uint8_t* out = row + size_t(place.left) * bpp;
    const size_t index = size_t(y - place.top);
    // A frame row shown on several target rows is converted once and copied.
    if (index > 0 && rows_[index] == rows_[index - 1]) {
      std::memcpy(out, out - size_t(target.pitch), row_bytes);
      continue;
    }
    const uint8_t* source = frame_rows + size_t(rows_[index]) * size_t(frame_pitch);
    if (bpp == 4) {
      for (size_t x = 0; x < columns_.size(); ++x) {
        uint16_t v = 0;
        std::memcpy(&v, source + size_t(columns_[x]) * 2, 2);
        std::memcpy(out + x * 4, &colours_[v], 4);
      }
    } else {
      for (size_t x = 0; x < columns_.size(); ++x) {
        uint16_t v = 0;
        std::memcpy(&v, source + size_t(columns_[x]) * 2, 2);
        Write(out + x * bpp, colours_[v]);
      }
    }
  }
}

}  // namespace wz
