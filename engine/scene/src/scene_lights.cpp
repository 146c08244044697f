#include "engine/scene/scene_lights.h"

#include <cmath>
#include <limits>

namespace wz {

void InitLight(DeviceLight& light, int32_t type, const Vector3& position, const Vector3& direction) {
  light = DeviceLight{};
  light.type = static_cast<LightType>(type);
  light.diffuse = {1.0f, 1.0f, 1.0f, 0.0f};
  light.position = {position.x, position.y, position.z};
  light.direction = {direction.x, direction.y, direction.z};
  light.attenuation0 = 1.0f;
  light.range = std::sqrt(std::numeric_limits<float>::max());
}

bool MakeModelLight(const ModelLight& source, DeviceLight& light) {
  if (source.type != kLightPoint && source.type != kLightSpot && source.type != kLightDirectional) {
    return false;
  }
  InitLight(light, source.type, source.position, source.direction);
  light.diffuse = {source.colour.r, source.colour.g, source.colour.b, source.colour.a};
  if (source.type == kLightSpot) {
    light.theta = source.spot_inner_cone;
    light.phi = source.spot_outer_cone;
    light.falloff = source.spot_falloff;
  }
  return true;
}

}  // namespace wz
