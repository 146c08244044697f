#pragma once

#include "engine/geometry/surface_kind.h"
#include "engine/math/matrix4.h"
#include "engine/math/vector3.h"
#include "platform/display/device3d/device3d.h"

namespace wz {

// The ball and the aim point the cameras use (CameraBall, CameraAim), copied from the current
// shot when the cameras are updated.
struct CameraState {
  Vector3 ball;
  Vector3 aim;
};

// The projection form of every camera: x and y scale, depth far / (far - near), w = z + 1 when
// near is 0 (so the depth written is z / (z + 1)).
Matrix4 MakeProjection(float x_scale, float y_scale, float near_z, float far_z);

// cos(angle / 2) / sin(angle / 2), computed in double.
float ProjectionScale(float angle);

DeviceMatrix ToDeviceMatrix(const Matrix4& m);
Matrix4 ToMatrix4(const DeviceMatrix& m);

// The main camera: 8 yards behind the ball along the line of play and 2.56 above it, looking at a
// point 2.16 above the ball, over the whole render target. A ball and aim at the same x and z give
// no line of play: the view is left as it was.
void SetMainCamera(Device3D& device, const CameraState& camera);

// The ball camera of the inset: behind the flying ball p on the line of play (2.5 back, 1.5 up
// when the shot started on the green, else 5 and 3), looking at it.
void SetBallCamCamera(Device3D& device, const CameraState& camera, const Vector3& p,
                      SurfaceKind lie_at_start, const DeviceViewport& inset);

// The eye of the main camera in x and z (its y is the ball's).
Vector3 MainCameraEyeXZ(const CameraState& camera);

}  // namespace wz
