#pragma once

#include <cstdint>

#include "engine/files/mesh_model.h"
#include "engine/math/vector3.h"
#include "platform/display/device3d/device3d.h"

namespace wz {

// A light of the given type at `position` shining along `direction`: white diffuse, constant
// attenuation 1 and a range as far as a float reaches; everything else 0.
void InitLight(DeviceLight& light, int32_t type, const Vector3& position, const Vector3& direction);

// The device light of a model light: false for a type that names no light.
bool MakeModelLight(const ModelLight& source, DeviceLight& light);

}  // namespace wz
