#include "engine/math/screen_projection.h"

#include "platform/base/saturate.h"

namespace wz {

namespace {

uint32_t ReadDepthValue(const DepthBufferView& depth, uint32_t x, uint32_t y) {
  const uint8_t* row = depth.bits + static_cast<size_t>(y) * depth.pitch;
  switch (depth.bits_per_value) {
    case 16: {
      const uint8_t* p = row + size_t{x} * 2;
      return uint32_t{p[0]} | (uint32_t{p[1]} << 8);
    }
    case 24: {
      const uint8_t* p = row + size_t{x} * 3;
      return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16);
    }
    default: {
      const uint8_t* p = row + size_t{x} * 4;
      return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) |
             (uint32_t{p[3]} << 24);
    }
  }
}

bool IsReadableDepth(const DepthBufferView& depth) {
  if (depth.bits == nullptr) return false;
  if (depth.bits_per_value != 16 && depth.bits_per_value != 24 && depth.bits_per_value != 32) {
    return false;
  }
  return uint64_t{depth.width} * (depth.bits_per_value / 8) <= depth.pitch;
}

}  // namespace

uint32_t DepthMask(uint32_t bits_per_value) {
  return bits_per_value >= 32 ? 0xFFFFFFFFu : (1u << bits_per_value) - 1u;
}

bool WorldToScreen(const DeviceViewState& device, const Vector3& p, ScreenPoint& point, float& w) {
  Matrix4 m;
  MultiplyMatrix(m, device.WorldTransform(), device.ViewTransform());
  MultiplyMatrix(m, m, device.ProjectionTransform());
  const HomogeneousPoint clip = TransformHomogeneous(p, m);
  w = clip.w;
  if (!(clip.w > 0.0f)) return false;
  const ViewportRect viewport = device.Viewport();
  point.clip = {clip.x, clip.y, clip.z};
  point.x = SaturatingToInt32((double{clip.x} / clip.w + 1.0) * viewport.width / 2.0);
  point.y = SaturatingToInt32((1.0 - double{clip.y} / clip.w) * viewport.height / 2.0);
  return true;
}

bool ScreenToWorld(DeviceViewState& device, int32_t x, int32_t y, Vector3& out, float* w) {
  if (x < 0 || y < 0 || static_cast<uint32_t>(x) >= device.DisplayWidth() ||
      static_cast<uint32_t>(y) >= device.DisplayHeight()) {
    return false;
  }
  const Matrix4 view = device.ViewTransform();
  const Matrix4 projection = device.ProjectionTransform();
  const ViewportRect viewport = device.Viewport();

  const std::optional<DepthBufferView> depth = device.LockDepthForRead();
  if (!depth) return false;
  // The depth buffer is stepped by its own pitch and never read outside its own size.
  const bool inside = IsReadableDepth(*depth) && static_cast<uint32_t>(x) < depth->width &&
                      static_cast<uint32_t>(y) < depth->height;
  const uint32_t mask = DepthMask(depth->bits_per_value);
  const uint32_t d = inside ? ReadDepthValue(*depth, static_cast<uint32_t>(x),
                                             static_cast<uint32_t>(y))
                            : mask;
  device.UnlockDepth();
  if (d == mask) return false;

  Matrix4 inverse;
  if (InvertAffineMatrix(inverse, view) != kResultOk) return false;

  const float q = RoundToFloat(static_cast<double>(mask) / (static_cast<double>(mask) - static_cast<double>(d)));
  const float clip_w = RoundToFloat(double{q} + 1.0);
  const float vx = RoundToFloat((2.0 * x / viewport.width - 1.0) * clip_w / projection(0, 0));
  const float vy = RoundToFloat(-(2.0 * y / viewport.height - 1.0) * clip_w / projection(1, 1));
  const float vz = q;
  const HomogeneousPoint world = TransformHomogeneous({vx, vy, vz}, inverse);
  out = {world.x, world.y, world.z};
  if (w != nullptr) *w = clip_w;
  return true;
}

}  // namespace wz
