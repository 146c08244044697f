#include "engine/scene/camera.h"

#include <bit>
#include <cmath>

#include "engine/math/arithmetic.h"

namespace wz {

namespace {

constexpr float kMainHorizontalAngle = std::bit_cast<float>(0x3F4B2974u);  // 0.7936013 rad
constexpr float kMainVerticalAngle = std::bit_cast<float>(0x3F185F17u);    // 0.75 of it
constexpr float kBallCamAngle = std::bit_cast<float>(0x3F9242EAu);         // 1.1426670 rad
constexpr float kNearZ = 0.0f;
constexpr float kFarZ = 800.0f;

bool IsFiniteVector(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Sets the view when it can be made from finite points; otherwise the view stays.
void SetView(Device3D& device, const Vector3& eye, const Vector3& at) {
  if (!IsFiniteVector(eye) || !IsFiniteVector(at)) return;
  Matrix4 view;
  if (SetViewMatrix(view, eye, at, Vector3(0.0f, 1.0f, 0.0f)) != kResultOk) return;
  device.SetTransform(TransformKind::kView, ToDeviceMatrix(view));
}

}  // namespace

Matrix4 MakeProjection(float x_scale, float y_scale, float near_z, float far_z) {
  Matrix4 m;
  m(0, 0) = x_scale;
  m(1, 1) = y_scale;
  m(2, 2) = RoundToFloat(double{far_z} / (double{far_z} - near_z));
  m(2, 3) = 1.0f;
  m(3, 2) = RoundToFloat(-double{near_z} * m(2, 2));
  m(3, 3) = 1.0f;
  return m;
}

float ProjectionScale(float angle) {
  const double half = double{angle} / 2.0;
  return RoundToFloat(std::cos(half) / std::sin(half));
}

DeviceMatrix ToDeviceMatrix(const Matrix4& m) {
  DeviceMatrix r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) r.m[i][j] = m(i, j);
  return r;
}

Matrix4 ToMatrix4(const DeviceMatrix& m) {
  Matrix4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) r(i, j) = m.m[i][j];
  return r;
}

Vector3 MainCameraEyeXZ(const CameraState& camera) {
  const Vector3 b = camera.ball;
  const Vector3 a(camera.aim.x, b.y, camera.aim.z);
  return b + 8.0f * Normalize(b - a);
}

void SetMainCamera(Device3D& device, const CameraState& camera) {
  const Vector3 b = camera.ball;
  Vector3 eye = MainCameraEyeXZ(camera);
  eye.y = RoundToFloat(double{b.y} + 2.56);
  const Vector3 at(b.x, RoundToFloat(double{b.y} + 2.16), b.z);
  SetView(device, eye, at);

  device.SetTransform(TransformKind::kProjection,
                      ToDeviceMatrix(MakeProjection(ProjectionScale(kMainHorizontalAngle),
                                                    ProjectionScale(kMainVerticalAngle), kNearZ,
                                                    kFarZ)));
  device.SetTransform(TransformKind::kWorld, DeviceMatrix::Identity());
  if (const Surface* target = device.RenderTarget(); target != nullptr) {
    device.SetViewport({0, 0, target->Width(), target->Height(), 0.0f, 1.0f});
  }
}

void SetBallCamCamera(Device3D& device, const CameraState& camera, const Vector3& p,
                      SurfaceKind lie_at_start, const DeviceViewport& inset) {
  const Vector3 d = Normalize(camera.ball - camera.aim);
  const bool on_green = lie_at_start == SURFACE_GREEN;
  const double back = on_green ? 2.5 : 5.0;
  const double up = on_green ? 1.5 : 3.0;
  const Vector3 eye(RoundToFloat(double{p.x} + back * d.x), RoundToFloat(double{p.y} + up),
                    RoundToFloat(double{p.z} + back * d.z));
  SetView(device, eye, p);

  // The vertical angle is the horizontal one times the inset's width / height in whole numbers.
  const uint32_t aspect = inset.height != 0 ? inset.width / inset.height : 1;
  const float vertical = RoundToFloat(double{kBallCamAngle} * aspect);
  device.SetTransform(TransformKind::kProjection,
                      ToDeviceMatrix(MakeProjection(ProjectionScale(kBallCamAngle),
                                                    ProjectionScale(vertical), kNearZ, kFarZ)));
  device.SetTransform(TransformKind::kWorld, DeviceMatrix::Identity());
  device.SetViewport(inset);
}

}  // namespace wz
