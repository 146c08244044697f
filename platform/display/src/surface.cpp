#include "platform/display/surface.h"

#include <algorithm>
#include <cstring>

#include "platform/display/display_result.h"

namespace wz {

namespace {

// Rows start on 4-byte boundaries, as the platform's surfaces did.
uint32_t PitchFor(uint32_t width, uint32_t bytes_per_pixel) {
  return (width * bytes_per_pixel + 3u) & ~3u;
}

bool InsideKey(uint32_t value, const ColorKey& key) { return value >= key.low && value <= key.high; }

}  // namespace

Surface::Surface(uint32_t width, uint32_t height, PixelFormat format)
    : width_(width),
      height_(height),
      format_(format),
      info_(DescribePixelFormat(format)),
      pitch_(PitchFor(width, info_.bytes_per_pixel)),
      pixels_(size_t{pitch_} * height, 0) {}

std::optional<Surface> Surface::Create(uint32_t width, uint32_t height, PixelFormat format) {
  if (width > kMaxSide || height > kMaxSide) return std::nullopt;
  return Surface(width, height, format);
}

Rect Surface::Bounds() const {
  return {0, 0, static_cast<int32_t>(width_), static_cast<int32_t>(height_)};
}

int32_t Surface::CheckUsable() const {
  if (lost_) return kDisplayErrSurfaceLost;
  if (locked_) return kDisplayErrSurfaceBusy;
  return kDisplayOk;
}

int32_t Surface::Lock(SurfaceLock& out) {
  if (const int32_t result = CheckUsable(); result != kDisplayOk) return result;
  locked_ = true;
  out = {pixels_.data(), pitch_, width_, height_, format_};
  return kDisplayOk;
}

int32_t Surface::Unlock() {
  if (!locked_) return kDisplayErrNotLocked;
  locked_ = false;
  return kDisplayOk;
}

int32_t Surface::Restore() {
  if (lost_) {
    std::fill(pixels_.begin(), pixels_.end(), uint8_t{0});
    lost_ = false;
  }
  return kDisplayOk;
}

int32_t Surface::Fill(const Rect* rect, uint32_t pixel) {
  if (const int32_t result = CheckUsable(); result != kDisplayOk) return result;
  const Rect wanted = rect != nullptr ? *rect : Bounds();
  if (wanted.IsInverted()) return kDisplayErrInvalidRect;
  const Rect area = Intersect(wanted, Bounds());
  if (area.IsEmpty()) return kDisplayOk;
  const uint32_t bpp = info_.bytes_per_pixel;
  for (int32_t y = area.top; y < area.bottom; ++y) {
    uint8_t* at = pixels_.data() + size_t(y) * pitch_ + size_t(area.left) * bpp;
    for (int32_t x = area.left; x < area.right; ++x, at += bpp) WritePixelValue(at, bpp, pixel);
  }
  return kDisplayOk;
}

int32_t Surface::Blit(const Rect* dest_rect, const Surface& source, const Rect* source_rect,
                      bool use_source_key) {
  if (const int32_t result = CheckUsable(); result != kDisplayOk) return result;
  if (&source != this) {
    if (const int32_t result = source.CheckUsable(); result != kDisplayOk) return result;
  }
  const Rect src = source_rect != nullptr ? *source_rect : source.Bounds();
  const Rect dst = dest_rect != nullptr
                       ? *dest_rect
                       : Rect{0, 0, static_cast<int32_t>(src.Width()),
                              static_cast<int32_t>(src.Height())};
  if (src.IsInverted() || dst.IsInverted()) return kDisplayErrInvalidRect;
  if (src.Width() != dst.Width() || src.Height() != dst.Height()) return kDisplayErrInvalidRect;
  if (source.format_ != format_) return kDisplayErrUnsupported;

  // Cut the same amount from both rectangles wherever either leaves its surface.
  const int64_t cut_left = std::max<int64_t>({0, -int64_t{src.left}, -int64_t{dst.left}});
  const int64_t cut_top = std::max<int64_t>({0, -int64_t{src.top}, -int64_t{dst.top}});
  const int64_t cut_right = std::max<int64_t>(
      {0, int64_t{src.right} - source.width_, int64_t{dst.right} - width_});
  const int64_t cut_bottom = std::max<int64_t>(
      {0, int64_t{src.bottom} - source.height_, int64_t{dst.bottom} - height_});
  const int64_t columns = src.Width() - cut_left - cut_right;
  const int64_t rows = src.Height() - cut_top - cut_bottom;
  if (columns <= 0 || rows <= 0) return kDisplayOk;

  const uint32_t bpp = info_.bytes_per_pixel;
  const size_t row_bytes = size_t(columns) * bpp;
  const int64_t src_x = src.left + cut_left;
  const int64_t src_y = src.top + cut_top;
  const int64_t dst_x = dst.left + cut_left;
  const int64_t dst_y = dst.top + cut_top;

  // A blit within one surface may overlap itself: take the source rows out first.
  std::vector<uint8_t> staged;
  const uint8_t* src_base = source.pixels_.data() + size_t(src_y) * source.pitch_ + size_t(src_x) * bpp;
  size_t src_pitch = source.pitch_;
  if (&source == this) {
    staged.resize(row_bytes * size_t(rows));
    for (int64_t r = 0; r < rows; ++r) {
      std::memcpy(staged.data() + size_t(r) * row_bytes, src_base + size_t(r) * src_pitch, row_bytes);
    }
    src_base = staged.data();
    src_pitch = row_bytes;
  }

  const std::optional<ColorKey> key = use_source_key ? source.source_key_ : std::nullopt;
  for (int64_t r = 0; r < rows; ++r) {
    const uint8_t* from = src_base + size_t(r) * src_pitch;
    uint8_t* to = pixels_.data() + size_t(dst_y + r) * pitch_ + size_t(dst_x) * bpp;
    if (!key) {
      std::memcpy(to, from, row_bytes);
      continue;
    }
    for (int64_t c = 0; c < columns; ++c, from += bpp, to += bpp) {
      const uint32_t value = ReadPixelValue(from, bpp);
      if (!InsideKey(value, *key)) WritePixelValue(to, bpp, value);
    }
  }
  return kDisplayOk;
}

uint32_t Surface::ReadPixel(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || uint32_t(x) >= width_ || uint32_t(y) >= height_) return 0;
  return ReadPixelValue(Row(uint32_t(y)) + size_t(x) * info_.bytes_per_pixel, info_.bytes_per_pixel);
}

}  // namespace wz
