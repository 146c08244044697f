#pragma once

#include <span>

#include "platform/display/device3d/device_types.h"

namespace wz {

// Whether every vertex lies beyond one side of the guard band, the near or the far plane, so
// that each of their triangles would be rejected by its out-codes. Decided on the vertices'
// bounding box with room for the rounding of the per-vertex transform, so it never claims a
// vertex the transform would keep; a draw it accepts can skip transform, lighting and raster.
bool OutsideViewVolume(std::span<const DeviceVertex> vertices, const DeviceMatrix& world_view_projection);

}  // namespace wz
