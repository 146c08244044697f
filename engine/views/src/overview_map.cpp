#include "engine/draw/fill.h"
#include "engine/scene/device_view.h"
#include "engine/scene/scene_render.h"
#include "engine/views/views.h"
#include "course_drawing.h"

namespace wz {

namespace {

constexpr uint32_t kOverviewClearColour = 0x315D21;
constexpr uint32_t kOverviewFrameColour = 0x202020;

Rect OverviewArea() {
  const LayoutRect& r = kOverviewMapRect;
  return {r.left, r.top, r.left + r.width, r.top + r.height};
}

// The top camera of the map: over the middle of the hole, or over the green while the ball lies
// on it.
struct OverviewCamera {
  Matrix4 view;
  bool view_set = false;
  Matrix4 projection;
};

OverviewCamera OverviewCameraOf(const ViewInputs& inputs) {
  const Vector3 tee = inputs.tee_point;
  const Vector3 green = inputs.green_point;
  Vector3 eye;
  if (inputs.lie == SURFACE_GREEN) {
    eye = Vector3(green.x, RoundToFloat(double{green.y} + 60.0), green.z);
  } else {
    eye = Vector3(0.0f, RoundToFloat(double{tee.y} + double{DistanceXZ(green, tee)} / 1.55),
                  RoundToFloat(double{tee.z} + (double{green.z} - tee.z) / 2.0 + 15.0));
  }
  const Vector3 at(eye.x, RoundToFloat(double{eye.y} - 1.0), eye.z);
  OverviewCamera camera;
  camera.view_set = SetViewMatrix(camera.view, eye, at, Vector3(0.0f, 1.0f, 0.0f)) == kResultOk;
  camera.projection = MakeProjection(300.0f / 160.0f, 1.0f, 0.0f, 800.0f);
  return camera;
}

// The map's screen conversions from its camera's matrices alone.
class OverviewViewState final : public DeviceViewState {
 public:
  OverviewViewState(const Matrix4& view, const Matrix4& projection)
      : view_(view), projection_(projection) {}
  Matrix4 WorldTransform() const override { return ToMatrix4(DeviceMatrix::Identity()); }
  Matrix4 ViewTransform() const override { return view_; }
  Matrix4 ProjectionTransform() const override { return projection_; }
  ViewportRect Viewport() const override {
    const DeviceViewport v = ToViewport(kOverviewMapRect);
    return {v.x, v.y, v.width, v.height, v.min_z, v.max_z};
  }
  uint32_t DisplayWidth() const override { return kDisplayWidth; }
  uint32_t DisplayHeight() const override { return kDisplayHeight; }
  std::optional<DepthBufferView> LockDepthForRead() override { return std::nullopt; }
  void UnlockDepth() override {}

 private:
  Matrix4 view_;
  Matrix4 projection_;
};

// The pin and tee markers seen through the map's view state. On the green the tee marker is taken
// at the pin's height.
OverviewMarkers MarkersThrough(const DeviceViewState& view_state, const ViewInputs& inputs) {
  OverviewMarkers markers;
  ScreenPoint point;
  float w = 0.0f;
  WorldToScreen(view_state, inputs.pin, point, w);
  markers.pin_x = point.x;
  markers.pin_y = point.y;
  Vector3 tee_marker = inputs.tee_point;
  if (inputs.lie == SURFACE_GREEN) tee_marker.y = inputs.pin.y;
  point = ScreenPoint{};
  WorldToScreen(view_state, tee_marker, point, w);
  markers.tee_x = point.x;
  markers.tee_y = point.y;
  return markers;
}

}  // namespace

OverviewMarkers OverviewMarkerPositions(const ViewInputs& inputs) {
  const OverviewCamera camera = OverviewCameraOf(inputs);
  // Without a view the device keeps its previous one; the markers then say nothing of this hole.
  if (!camera.view_set) return {};
  return MarkersThrough(OverviewViewState(camera.view, camera.projection), inputs);
}

int32_t UpdateCameras(ViewContext& context, const ViewInputs& inputs, OverviewMarkers& markers) {
  context.camera.ball = inputs.shot_ball;
  context.camera.aim = inputs.shot_aim;
  RenderOverviewMap(context, inputs, markers);
  SetMainCamera(context.device, context.camera);
  FaceBillboards(context.scene, context.camera, context.collision, inputs.pin);
  return 0;
}

void RenderOverviewMap(ViewContext& context, const ViewInputs& inputs, OverviewMarkers& markers) {
  Device3D& device = context.device;
  const OverviewCamera camera = OverviewCameraOf(inputs);
  if (camera.view_set) device.SetTransform(TransformKind::kView, ToDeviceMatrix(camera.view));
  device.SetTransform(TransformKind::kProjection, ToDeviceMatrix(camera.projection));
  device.SetTransform(TransformKind::kWorld, DeviceMatrix::Identity());
  device.SetViewport(ToViewport(kOverviewMapRect));

  DrawOverviewPass(context);

  DisplayDevice& display = context.display;
  if (!display.overview_map || !display.back_buffer) return;
  const Rect area = OverviewArea();
  const Rect origin{0, 0, kOverviewMapRect.width, kOverviewMapRect.height};
  display.overview_map->Blit(&origin, *display.back_buffer, &area);

  markers = MarkersThrough(DeviceView(device), inputs);

  OutlineRect(*display.overview_map, {0, 0, 159, 299}, kOverviewFrameColour);
  OutlineRect(*display.overview_map, {1, 1, 158, 298}, kOverviewFrameColour);
}

int32_t DrawOverviewPass(ViewContext& context) {
  Device3D& device = context.device;
  device.SetRenderState(RenderState::kFogEnable, 0);
  const Rect area = OverviewArea();
  device.Clear(std::span<const Rect>(&area, 1), kClearTarget | kClearZBuffer, kOverviewClearColour,
               1.0f);
  if (device.BeginScene() != 0) return E_FAIL;
  SetTextureFiltering(device, true);
  DrawCourseGroups(context, CoursePass::kOverview);
  device.EndScene();
  return 0;
}

}  // namespace wz
