#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/device3d/device3d.h"
#include "platform/display/display_result.h"
#include "test_scene.h"

namespace wz {
namespace {

// The vector shading paths, four pixels at a time and eight (where the processor has AVX2), must
// give the scalar path's pixels and depths exactly. Each case draws the same scene of overlapping,
// perspective, lit, fogged and textured triangles once per path, onto the same starting picture.
// Odd, so rows end at every position of a group of four or eight.
constexpr uint32_t kShadingWidth = 61;
constexpr uint32_t kShadingHeight = 47;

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

std::vector<DeviceVertex> MakeScene(float texture_reach, std::vector<uint16_t>& indices) {
  test::SceneNumbers n(12345);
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
  test::SetUpFoggedLitPerspective(device);
  device.SetRenderState(RenderState::kDitherEnable, BoolState(c.dither));
  device.SetRenderState(RenderState::kZWriteEnable, BoolState(c.z_write));
  if (c.see_through) test::UseSeeThrough(device, true);
  device.SetTextureStageState(TextureStageState::kMinFilter, static_cast<uint32_t>(c.filter));
  device.SetTextureStageState(TextureStageState::kMagFilter, static_cast<uint32_t>(c.filter));
  device.SetTexture(&texture);
}

struct ShadedRendering {
  std::vector<uint32_t> pixels;
  std::vector<uint32_t> depths;
  uint64_t written = 0;
};

enum class Path { kScalar, kFourWide, kEightWide };

ShadedRendering RenderOnPath(const ShadingCase& c, Path path) {
  Device3D device;
  device.SetVectorShading(path != Path::kScalar);
  device.SetWideShading(path == Path::kEightWide);
  Surface target = *Surface::Create(kShadingWidth, kShadingHeight, PixelFormat::kRgb565);
  Surface depth = *Surface::Create(kShadingWidth, kShadingHeight, PixelFormat::kZ16);
  EXPECT_EQ(device.SetRenderTarget(&target, &depth), kDisplayOk);
  EXPECT_EQ(device.Clear({}, kClearTarget | kClearZBuffer, 0x336699, 1.0f), kDisplayOk);
  std::unique_ptr<Texture3D> texture =
      test::NoiseTexture(device, c.texture_format, c.texture_width, c.texture_height, 0x9E37u);
  SetUpDevice(device, c, *texture);
  std::vector<uint16_t> indices;
  const std::vector<DeviceVertex> vertices = MakeScene(c.texture_reach, indices);
  EXPECT_EQ(device.BeginScene(), kDisplayOk);
  EXPECT_EQ(device.DrawIndexedTriangleList(vertices, indices), kDisplayOk);
  EXPECT_EQ(device.EndScene(), kDisplayOk);
  ShadedRendering r;
  r.written = device.Stats().pixels_written;
  for (uint32_t y = 0; y < kShadingHeight; ++y) {
    for (uint32_t x = 0; x < kShadingWidth; ++x) {
      r.pixels.push_back(target.ReadPixel(int32_t(x), int32_t(y)));
      r.depths.push_back(depth.ReadPixel(int32_t(x), int32_t(y)));
    }
  }
  return r;
}

TEST(VectorShadingTest, VectorAndScalarPathsGiveTheSamePixelsAndDepths) {
  for (const ShadingCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const ShadedRendering scalar = RenderOnPath(c, Path::kScalar);
    // The scene must reach a good share of the target, with overdraw, to mean anything.
    EXPECT_GT(scalar.written, kShadingWidth * kShadingHeight / 3);
    for (const Path path : {Path::kFourWide, Path::kEightWide}) {
      SCOPED_TRACE(path == Path::kFourWide ? "four wide" : "eight wide");
      const ShadedRendering vector = RenderOnPath(c, path);
      EXPECT_EQ(vector.written, scalar.written);
      for (size_t i = 0; i < scalar.pixels.size(); ++i) {
        ASSERT_EQ(vector.pixels[i], scalar.pixels[i])
            << "pixel " << i % kShadingWidth << "," << i / kShadingWidth;
        ASSERT_EQ(vector.depths[i], scalar.depths[i])
            << "depth " << i % kShadingWidth << "," << i / kShadingWidth;
      }
    }
  }
}

}  // namespace
}  // namespace wz
