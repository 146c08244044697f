#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/device3d/device3d.h"
#include "platform/display/display_result.h"

namespace wz {
namespace {

// The vector shading paths, four pixels at a time and eight (where the processor has AVX2), must
// give the scalar path's pixels and depths exactly. Each case draws the same scene of overlapping,
// perspective, lit, fogged and textured triangles once per path, onto the same starting picture.
constexpr uint32_t kWidth = 61;  // odd, so rows end at every position of a group of four or eight
constexpr uint32_t kHeight = 47;

struct ShadingCase {
  const char* name;
  TextureFilter filter;
  bool see_through;  // alpha test (>= 8) with source-alpha blending, as for backdrops and trees
  bool dither;
  bool z_write;
  PixelFormat texture_format;
  uint32_t texture_width, texture_height;
  // Texture positions of the scene's corners lie within +-3 textures times this.
  float texture_reach = 1.0f;
};

constexpr ShadingCase kCases[] = {
    {"linear ground", TextureFilter::kLinear, false, true, true, PixelFormat::kRgb565, 16, 8},
    {"point ground", TextureFilter::kPoint, false, true, true, PixelFormat::kRgb565, 8, 16},
    {"linear see-through", TextureFilter::kLinear, true, true, true, PixelFormat::kArgb4444, 16, 16},
    {"point see-through", TextureFilter::kPoint, true, true, true, PixelFormat::kArgb1555, 32, 4},
    {"no dither", TextureFilter::kLinear, true, false, true, PixelFormat::kArgb4444, 8, 8},
    {"no depth write", TextureFilter::kLinear, false, true, false, PixelFormat::kRgb565, 16, 8},
    {"odd texture (scalar only)", TextureFilter::kLinear, true, true, true, PixelFormat::kArgb4444, 12, 6},
    // Point sampling of sides that are not powers of two divides by w per pixel, as trees do.
    {"point see-through, odd texture", TextureFilter::kPoint, true, true, true, PixelFormat::kArgb4444, 12, 24},
    {"point ground, odd height", TextureFilter::kPoint, false, true, true, PixelFormat::kRgb565, 16, 12},
    // Positions thousands of texels out do not step in fixed point: some runs divide per pixel.
    {"linear ground, far positions", TextureFilter::kLinear, false, true, true, PixelFormat::kRgb565,
     16, 8, 700.0f},
};

// A small deterministic generator, so the scene is the same on every run.
class Numbers {
 public:
  float Next(float low, float high) {
    state_ = state_ * 1664525u + 1013904223u;
    return low + (high - low) * static_cast<float>(state_ >> 8) / 16777216.0f;
  }

 private:
  uint32_t state_ = 12345;
};

std::unique_ptr<Texture3D> MakeTexture(const Device3D& device, const ShadingCase& c) {
  std::unique_ptr<Texture3D> texture =
      device.CreateTexture(c.texture_width, c.texture_height, c.texture_format);
  Surface& s = texture->Edit();
  uint32_t value = 0x9E37u;
  for (uint32_t y = 0; y < c.texture_height; ++y) {
    for (uint32_t x = 0; x < c.texture_width; ++x) {
      value = value * 2654435761u + 40503u;
      const Rect r{int32_t(x), int32_t(y), int32_t(x) + 1, int32_t(y) + 1};
      s.Fill(&r, (value >> 13) & 0xFFFF);
    }
  }
  return texture;
}

std::vector<DeviceVertex> MakeScene(float texture_reach, std::vector<uint16_t>& indices) {
  Numbers n;
  std::vector<DeviceVertex> vertices;
  for (uint16_t t = 0; t < 60; ++t) {
    const float cx = n.Next(-9.0f, 9.0f), cy = n.Next(-7.0f, 7.0f), cz = n.Next(3.0f, 40.0f);
    const float size = n.Next(0.3f, 9.0f);
    for (int k = 0; k < 3; ++k) {
      DeviceVertex v;
      v.position = {cx + n.Next(-size, size), cy + n.Next(-size, size), cz + n.Next(-size, size)};
      v.normal = {n.Next(-1.0f, 1.0f), n.Next(-1.0f, 1.0f), -1.0f};
      v.tu = n.Next(-3.0f, 3.0f) * texture_reach;
      v.tv = n.Next(-3.0f, 3.0f) * texture_reach;
      indices.push_back(static_cast<uint16_t>(vertices.size()));
      vertices.push_back(v);
    }
  }
  return vertices;
}

void SetUpDevice(Device3D& device, const ShadingCase& c, Texture3D& texture) {
  DeviceMatrix projection;  // perspective: w = eye z, near 1, far 60
  projection.m[0][0] = 1.2f;
  projection.m[1][1] = 1.6f;
  projection.m[2][2] = 60.0f / 59.0f;
  projection.m[3][2] = -60.0f / 59.0f;
  projection.m[2][3] = 1.0f;
  device.SetTransform(TransformKind::kProjection, projection);
  device.SetRenderState(RenderState::kCullMode, static_cast<uint32_t>(CullMode::kNone));
  device.SetRenderState(RenderState::kDitherEnable, BoolState(c.dither));
  device.SetRenderState(RenderState::kZWriteEnable, BoolState(c.z_write));
  device.SetRenderState(RenderState::kFogEnable, 1);
  device.SetRenderState(RenderState::kFogVertexMode, static_cast<uint32_t>(FogMode::kLinear));
  device.SetRenderState(RenderState::kFogColor, 0xC0D0F0);
  device.SetRenderState(RenderState::kFogStart, FloatState(2.0f));
  device.SetRenderState(RenderState::kFogEnd, FloatState(45.0f));
  device.SetRenderState(RenderState::kAmbient, 0x404040);
  if (c.see_through) {
    device.SetRenderState(RenderState::kAlphaTestEnable, 1);
    device.SetRenderState(RenderState::kAlphaRef, 8);
    device.SetRenderState(RenderState::kAlphaFunc, static_cast<uint32_t>(CompareFunc::kGreaterEqual));
    device.SetRenderState(RenderState::kAlphaBlendEnable, 1);
    device.SetRenderState(RenderState::kSrcBlend, static_cast<uint32_t>(BlendFactor::kSrcAlpha));
    device.SetRenderState(RenderState::kDestBlend, static_cast<uint32_t>(BlendFactor::kInvSrcAlpha));
  }
  device.SetTextureStageState(TextureStageState::kMinFilter, static_cast<uint32_t>(c.filter));
  device.SetTextureStageState(TextureStageState::kMagFilter, static_cast<uint32_t>(c.filter));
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
  device.SetTexture(&texture);
}

struct Rendering {
  std::vector<uint32_t> pixels;
  std::vector<uint32_t> depths;
  uint64_t written = 0;
};

enum class Path { kScalar, kFourWide, kEightWide };

Rendering Render(const ShadingCase& c, Path path) {
  Device3D device;
  device.SetVectorShading(path != Path::kScalar);
  device.SetWideShading(path == Path::kEightWide);
  Surface target = *Surface::Create(kWidth, kHeight, PixelFormat::kRgb565);
  Surface depth = *Surface::Create(kWidth, kHeight, PixelFormat::kZ16);
  EXPECT_EQ(device.SetRenderTarget(&target, &depth), kDisplayOk);
  EXPECT_EQ(device.Clear({}, kClearTarget | kClearZBuffer, 0x336699, 1.0f), kDisplayOk);
  std::unique_ptr<Texture3D> texture = MakeTexture(device, c);
  SetUpDevice(device, c, *texture);
  std::vector<uint16_t> indices;
  const std::vector<DeviceVertex> vertices = MakeScene(c.texture_reach, indices);
  EXPECT_EQ(device.BeginScene(), kDisplayOk);
  EXPECT_EQ(device.DrawIndexedTriangleList(vertices, indices), kDisplayOk);
  EXPECT_EQ(device.EndScene(), kDisplayOk);
  Rendering r;
  r.written = device.Stats().pixels_written;
  for (uint32_t y = 0; y < kHeight; ++y) {
    for (uint32_t x = 0; x < kWidth; ++x) {
      r.pixels.push_back(target.ReadPixel(int32_t(x), int32_t(y)));
      r.depths.push_back(depth.ReadPixel(int32_t(x), int32_t(y)));
    }
  }
  return r;
}

TEST(VectorShadingTest, VectorAndScalarPathsGiveTheSamePixelsAndDepths) {
  for (const ShadingCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const Rendering scalar = Render(c, Path::kScalar);
    // The scene must reach a good share of the target, with overdraw, to mean anything.
    EXPECT_GT(scalar.written, kWidth * kHeight / 3);
    for (const Path path : {Path::kFourWide, Path::kEightWide}) {
      SCOPED_TRACE(path == Path::kFourWide ? "four wide" : "eight wide");
      const Rendering vector = Render(c, path);
      EXPECT_EQ(vector.written, scalar.written);
      for (size_t i = 0; i < scalar.pixels.size(); ++i) {
        ASSERT_EQ(vector.pixels[i], scalar.pixels[i]) << "pixel " << i % kWidth << "," << i / kWidth;
        ASSERT_EQ(vector.depths[i], scalar.depths[i]) << "depth " << i % kWidth << "," << i / kWidth;
      }
    }
  }
}

}  // namespace
}  // namespace wz
