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

}  // namespace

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
  Matrix4 view;
  if (SetViewMatrix(view, eye, at, Vector3(0.0f, 1.0f, 0.0f)) == kResultOk) {
    device.SetTransform(TransformKind::kView, ToDeviceMatrix(view));
  }
  device.SetTransform(TransformKind::kProjection,
                      ToDeviceMatrix(MakeProjection(300.0f / 160.0f, 1.0f, 0.0f, 800.0f)));
  device.SetTransform(TransformKind::kWorld, DeviceMatrix::Identity());
  device.SetViewport(ToViewport(kOverviewMapRect));

  DrawOverviewPass(context);

  DisplayDevice& display = context.display;
  if (!display.overview_map || !display.back_buffer) return;
  const Rect area = OverviewArea();
  const Rect origin{0, 0, kOverviewMapRect.width, kOverviewMapRect.height};
  display.overview_map->Blit(&origin, *display.back_buffer, &area);

  DeviceView view_state(device);
  ScreenPoint point;
  float w = 0.0f;
  WorldToScreen(view_state, inputs.pin, point, w);
  markers.pin_x = point.x;
  markers.pin_y = point.y;
  Vector3 tee_marker = tee;
  if (inputs.lie == SURFACE_GREEN) tee_marker.y = inputs.pin.y;
  point = ScreenPoint{};
  WorldToScreen(view_state, tee_marker, point, w);
  markers.tee_x = point.x;
  markers.tee_y = point.y;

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
