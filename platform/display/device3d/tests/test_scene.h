#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/device3d/device3d.h"

namespace wz::test {

// A small deterministic generator, so a test's scene is the same on every run.
class SceneNumbers {
 public:
  explicit SceneNumbers(uint32_t seed) : state_(seed) {}
  float Next(float low, float high) {
    state_ = state_ * 1664525u + 1013904223u;
    return low + (high - low) * static_cast<float>(state_ >> 8) / 16777216.0f;
  }

 private:
  uint32_t state_;
};

// A texture of noise that `seed` decides.
inline std::unique_ptr<Texture3D> NoiseTexture(const Device3D& device, PixelFormat format,
                                               uint32_t width, uint32_t height, uint32_t seed) {
  std::unique_ptr<Texture3D> texture = device.CreateTexture(width, height, format);
  Surface& s = texture->Edit();
  uint32_t value = seed;
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      value = value * 2654435761u + 40503u;
      const Rect r{int32_t(x), int32_t(y), int32_t(x) + 1, int32_t(y) + 1};
      s.Fill(&r, (value >> 13) & 0xFFFF);
    }
  }
  return texture;
}

// A perspective camera (w = eye z, near 1, far 60) without culling, linear vertex fog from 2 to
// 45, and one white directional light on a warm material over a grey ambient.
inline void SetUpFoggedLitPerspective(Device3D& device) {
  DeviceMatrix projection;
  projection.m[0][0] = 1.2f;
  projection.m[1][1] = 1.6f;
  projection.m[2][2] = 60.0f / 59.0f;
  projection.m[3][2] = -60.0f / 59.0f;
  projection.m[2][3] = 1.0f;
  device.SetTransform(TransformKind::kProjection, projection);
  device.SetRenderState(RenderState::kCullMode, static_cast<uint32_t>(CullMode::kNone));
  device.SetRenderState(RenderState::kFogEnable, 1);
  device.SetRenderState(RenderState::kFogVertexMode, static_cast<uint32_t>(FogMode::kLinear));
  device.SetRenderState(RenderState::kFogColor, 0xC0D0F0);
  device.SetRenderState(RenderState::kFogStart, FloatState(2.0f));
  device.SetRenderState(RenderState::kFogEnd, FloatState(45.0f));
  device.SetRenderState(RenderState::kAmbient, 0x404040);
  DeviceMaterial material;
  material.diffuse = {0.9f, 0.8f, 0.7f, 1.0f};
  material.ambient = {1.0f, 1.0f, 1.0f, 1.0f};
  device.SetMaterial(material);
  DeviceLight light;
  light.type = LightType::kDirectional;
  light.diffuse = {1.0f, 1.0f, 1.0f, 0.0f};
  light.direction = {0.3f, -0.5f, 1.0f};
  device.SetLight(0, light);
  device.LightEnable(0, true);
}

// Alpha test (>= 8) with source-alpha blending, as for backdrops and trees, on or off.
inline void UseSeeThrough(Device3D& device, bool on) {
  device.SetRenderState(RenderState::kAlphaTestEnable, BoolState(on));
  device.SetRenderState(RenderState::kAlphaRef, 8);
  device.SetRenderState(RenderState::kAlphaFunc, static_cast<uint32_t>(CompareFunc::kGreaterEqual));
  device.SetRenderState(RenderState::kAlphaBlendEnable, BoolState(on));
  device.SetRenderState(RenderState::kSrcBlend, static_cast<uint32_t>(BlendFactor::kSrcAlpha));
  device.SetRenderState(RenderState::kDestBlend, static_cast<uint32_t>(BlendFactor::kInvSrcAlpha));
}

}  // namespace wz::test
