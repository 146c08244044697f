#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/pixel_format.h"
#include "platform/display/rect.h"

namespace wz {

// The memory of a locked surface: row r starts r * pitch bytes after `bits`.
struct SurfaceLock {
  uint8_t* bits = nullptr;
  uint32_t pitch = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  PixelFormat format = PixelFormat::kRgb565;
};

// Pixel values from low to high (both inclusive) are transparent in a blit with the source key.
struct ColorKey {
  uint32_t low = 0;
  uint32_t high = 0;
};

// A surface in memory: width x height pixels of one format. Every operation checks its
// rectangles; nothing ever writes outside the surface. A surface can be lost (its memory went
// away with the display) until it is restored; while lost, locks, fills and blits fail with
// kDisplayErrSurfaceLost.
class Surface {
 public:
  // Largest width and height accepted; far above anything the game makes.
  static constexpr uint32_t kMaxSide = 16384;

  // Empty optional when a side exceeds kMaxSide. A side of 0 gives a surface with no pixels.
  static std::optional<Surface> Create(uint32_t width, uint32_t height, PixelFormat format);

  uint32_t Width() const { return width_; }
  uint32_t Height() const { return height_; }
  uint32_t Pitch() const { return pitch_; }
  PixelFormat Format() const { return format_; }
  const PixelFormatInfo& Info() const { return info_; }
  Rect Bounds() const;

  // Locks the whole surface; fails while it is locked already or lost.
  int32_t Lock(SurfaceLock& out);
  int32_t Unlock();
  bool IsLocked() const { return locked_; }

  bool IsLost() const { return lost_; }
  void MarkLost() { lost_ = true; }
  // Gives a lost surface its memory back; the contents are undefined (we clear them to 0).
  int32_t Restore();

  void SetSourceColorKey(const ColorKey& key) { source_key_ = key; }
  const std::optional<ColorKey>& SourceColorKey() const { return source_key_; }

  // Fills `rect` (the whole surface when null) with a pixel value. An inverted rectangle is an
  // error; the rest is clipped to the surface.
  int32_t Fill(const Rect* rect, uint32_t pixel);

  // Copies `source_rect` of `source` (all of it when null) to `dest_rect` of this surface (the
  // same size at (0, 0) when null). Both rectangles must have the same size (no stretching) and
  // neither may be inverted; the copy is clipped to both surfaces. Both surfaces must have the
  // same format. With use_source_key, source pixels inside the source's colour key are skipped.
  // The source may be this surface.
  int32_t Blit(const Rect* dest_rect, const Surface& source, const Rect* source_rect,
               bool use_source_key = false);

  // Pixel value at (x, y); 0 outside the surface. For readers such as presenters and tests.
  uint32_t ReadPixel(int32_t x, int32_t y) const;
  const uint8_t* Row(uint32_t y) const { return pixels_.data() + size_t{y} * pitch_; }

 private:
  Surface(uint32_t width, uint32_t height, PixelFormat format);
  int32_t CheckUsable() const;

  uint32_t width_ = 0;
  uint32_t height_ = 0;
  PixelFormat format_ = PixelFormat::kRgb565;
  PixelFormatInfo info_;
  uint32_t pitch_ = 0;
  std::vector<uint8_t> pixels_;
  bool locked_ = false;
  bool lost_ = false;
  std::optional<ColorKey> source_key_;
};

}  // namespace wz
