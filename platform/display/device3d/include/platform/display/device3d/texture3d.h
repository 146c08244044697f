#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/surface.h"

namespace wz {

// A texture of the 3D device: a 16-bit surface that the game fills with its pictures. The device
// samples an 8-bit-per-channel copy that it refreshes after every Edit, so sampling never decodes
// 16-bit texels per pixel.
class Texture3D {
 public:
  explicit Texture3D(Surface surface) : surface_(std::move(surface)) {}

  uint32_t Width() const { return surface_.Width(); }
  uint32_t Height() const { return surface_.Height(); }
  PixelFormat Format() const { return surface_.Format(); }
  const PixelFormatInfo& Info() const { return surface_.Info(); }

  // The surface for writing; the sampled copy is rebuilt before the next draw.
  Surface& Edit() {
    stale_ = true;
    return surface_;
  }
  const Surface& Pixels() const { return surface_; }

  // Locks the surface for reading texels; the sampled copy stays as it is.
  int32_t LockForRead(SurfaceLock& lock) { return surface_.Lock(lock); }
  int32_t UnlockRead() { return surface_.Unlock(); }

  // Whether the sampled copy will be rebuilt from the surface at its next use.
  bool Stale() const { return stale_; }

  // Texels as 0xAARRGGBB, row after row; formats without alpha read as opaque.
  const std::vector<uint32_t>& Argb();

 private:
  Surface surface_;
  std::vector<uint32_t> argb_;
  bool stale_ = true;
};

}  // namespace wz
