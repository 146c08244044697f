#include "engine/scene/device_view.h"

#include "engine/scene/camera.h"

namespace wz {

Matrix4 DeviceView::WorldTransform() const {
  return ToMatrix4(device_.Transform(TransformKind::kWorld));
}
Matrix4 DeviceView::ViewTransform() const {
  return ToMatrix4(device_.Transform(TransformKind::kView));
}
Matrix4 DeviceView::ProjectionTransform() const {
  return ToMatrix4(device_.Transform(TransformKind::kProjection));
}

ViewportRect DeviceView::Viewport() const {
  const DeviceViewport& v = device_.Viewport();
  return {v.x, v.y, v.width, v.height, v.min_z, v.max_z};
}

uint32_t DeviceView::DisplayWidth() const {
  return device_.RenderTarget() != nullptr ? device_.RenderTarget()->Width() : 0;
}
uint32_t DeviceView::DisplayHeight() const {
  return device_.RenderTarget() != nullptr ? device_.RenderTarget()->Height() : 0;
}

std::optional<DepthBufferView> DeviceView::LockDepthForRead() {
  Surface* depth = device_.DepthSurface();
  if (depth == nullptr) return std::nullopt;
  SurfaceLock lock;
  if (depth->Lock(lock) != 0) return std::nullopt;
  return DepthBufferView{lock.bits, lock.pitch, lock.width, lock.height, depth->Info().z_bits};
}

void DeviceView::UnlockDepth() {
  if (Surface* depth = device_.DepthSurface(); depth != nullptr && depth->IsLocked()) {
    depth->Unlock();
  }
}

}  // namespace wz
