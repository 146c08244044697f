#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/matrix4.h"
#include "engine/math/vector3.h"

namespace wz {

// The device's viewport: its offset on the render target, size and depth range.
struct ViewportRect {
  uint32_t x = 0;
  uint32_t y = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  float min_z = 0.0f;
  float max_z = 1.0f;
};

// A depth buffer locked for reading: rows of `pitch` bytes, values of 16, 24 (three bytes,
// little-endian) or 32 bits.
struct DepthBufferView {
  const uint8_t* bits = nullptr;
  uint32_t pitch = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t bits_per_value = 16;
};

// What the screen conversions read of the 3D device: the current transforms, the viewport, the
// display size and the depth buffer. The device serves it; tests serve it from memory.
class DeviceViewState {
 public:
  virtual ~DeviceViewState() = default;
  virtual Matrix4 WorldTransform() const = 0;
  virtual Matrix4 ViewTransform() const = 0;
  virtual Matrix4 ProjectionTransform() const = 0;
  virtual ViewportRect Viewport() const = 0;
  virtual uint32_t DisplayWidth() const = 0;
  virtual uint32_t DisplayHeight() const = 0;
  // Empty when the depth buffer cannot be read back; then nothing is found at any pixel.
  virtual std::optional<DepthBufferView> LockDepthForRead() = 0;
  virtual void UnlockDepth() = 0;
};

// The depth value that a cleared buffer holds: the format's mask.
uint32_t DepthMask(uint32_t bits_per_value);

struct ScreenPoint {
  Vector3 clip;     // (X, Y, Z) before the w division
  int32_t x = 0;    // pixel relative to the viewport's top-left corner
  int32_t y = 0;
};

// Projects a world point. w receives W in every case; true when the point lies in front of the
// eye (W > 0), and then `point` is filled. Pixel values saturate to the 32-bit range.
bool WorldToScreen(const DeviceViewState& device, const Vector3& p, ScreenPoint& point, float& w);

// The world point drawn at pixel (x, y), read back from the depth buffer (about one yard farther
// from the eye than the surface itself with the main camera's projection). False outside the
// display, where nothing was drawn, or when the depth buffer cannot be read.
bool ScreenToWorld(DeviceViewState& device, int32_t x, int32_t y, Vector3& out,
                   float* w = nullptr);

}  // namespace wz
