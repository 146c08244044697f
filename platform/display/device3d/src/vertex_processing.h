#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/display/device3d/device_types.h"
#include "pipeline_types.h"

namespace wz {

// Everything the transform-and-lighting stage needs, worked out once per draw.
struct VertexSetup {
  DeviceMatrix world;
  DeviceMatrix world_view;
  DeviceMatrix world_view_projection;
  bool lighting = true;
  DeviceColour base;  // emissive + ambient state x material ambient
  float alpha = 0.0f;  // the material's diffuse alpha
  struct Light {
    LightType type;
    DeviceColour diffuse;  // light diffuse x material diffuse
    DeviceColour ambient;  // light ambient x material ambient
    DeviceVector position;
    DeviceVector to_light;   // directional: unit vector toward the light
    DeviceVector direction;  // spot: unit vector the light shines along
    float range;
    float attenuation0, attenuation1, attenuation2;
    float cos_half_theta, cos_half_phi, falloff;
  };
  std::array<Light, 8> lights{};
  uint32_t light_count = 0;
  bool fog = false;
  float fog_start = 0.0f;
  float fog_end = 1.0f;
};

// Transforms, lights and fogs every vertex; writes its clip vertex and out-code.
void TransformAndLight(std::span<const DeviceVertex> vertices, const VertexSetup& setup,
                       ClipVertex* out, uint8_t* outcodes);

}  // namespace wz
