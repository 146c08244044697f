#pragma once

#include "engine/math/screen_projection.h"
#include "platform/display/device3d/device3d.h"

namespace wz {

// Serves the screen conversions from the 3D device: its transforms, its viewport, the size of its
// render target and its real depth buffer.
class DeviceView final : public DeviceViewState {
 public:
  explicit DeviceView(Device3D& device) : device_(device) {}

  Matrix4 WorldTransform() const override;
  Matrix4 ViewTransform() const override;
  Matrix4 ProjectionTransform() const override;
  ViewportRect Viewport() const override;
  uint32_t DisplayWidth() const override;
  uint32_t DisplayHeight() const override;
  std::optional<DepthBufferView> LockDepthForRead() override;
  void UnlockDepth() override;

 private:
  Device3D& device_;
};

}  // namespace wz
