#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/device3d/device3d.h"
#include "platform/display/device3d/raster_threads.h"
#include "platform/display/display_result.h"
#include "test_scene.h"

namespace wz {
namespace {

// Rasterizing in bands on several threads must give the one-thread pictures, depths and counts
// exactly. The target is a few bands tall and not a whole number of them, and the scene's
// triangles cross band edges everywhere: large ones over every band, slivers along the edges,
// triangles cut by the near plane, overlapping see-through ones whose blend depends on their order.
constexpr uint32_t kBandedWidth = 83;
constexpr uint32_t kBandedHeight = 71;

struct TargetCase {
  const char* name;
  PixelFormat colour;
  PixelFormat depth;
};

constexpr TargetCase kTargets[] = {
    {"565 z16", PixelFormat::kRgb565, PixelFormat::kZ16},
    {"555 z32", PixelFormat::kRgb555, PixelFormat::kZ32},
    {"565 z24", PixelFormat::kRgb565, PixelFormat::kZ24},
};

// Triangles in eye space (w = z): `count` random ones, some cut by the near plane at z = 1.
std::vector<DeviceVertex> RandomTriangles(test::SceneNumbers& n, int count, float max_size,
                                          std::vector<uint16_t>& indices) {
  std::vector<DeviceVertex> vertices;
  for (int t = 0; t < count; ++t) {
    const float cx = n.Next(-10.0f, 10.0f), cy = n.Next(-8.0f, 8.0f), cz = n.Next(1.5f, 40.0f);
    const float size = n.Next(0.2f, max_size);
    for (int k = 0; k < 3; ++k) {
      DeviceVertex v;
      v.position = {cx + n.Next(-size, size), cy + n.Next(-size, size), cz + n.Next(-size, size)};
      v.normal = {n.Next(-1.0f, 1.0f), n.Next(-1.0f, 1.0f), -1.0f};
      v.tu = n.Next(-3.0f, 3.0f);
      v.tv = n.Next(-3.0f, 3.0f);
      indices.push_back(static_cast<uint16_t>(vertices.size()));
      vertices.push_back(v);
    }
  }
  return vertices;
}

// Thin triangles lying along the band edges (every 8 rows), one pixel row or less tall.
std::vector<DeviceVertex> EdgeSlivers(std::vector<uint16_t>& indices) {
  std::vector<DeviceVertex> vertices;
  const float eye_z = 10.0f;
  for (int edge = 8; edge < static_cast<int>(kBandedHeight); edge += 8) {
    for (const float offset : {-0.5f, -0.02f, 0.0f, 0.49f}) {
      const float row = static_cast<float>(edge) + offset;
      // Pixel row y at eye z: clip y = (1 - 2 y / height) x scale_y, eye y = clip y x z / 1.6.
      const float top = (1.0f - 2.0f * (row - 0.6f) / kBandedHeight) * eye_z / 1.6f;
      const float bottom = (1.0f - 2.0f * (row + 0.6f) / kBandedHeight) * eye_z / 1.6f;
      const uint16_t base = static_cast<uint16_t>(vertices.size());
      for (const auto& [x, y] : {std::pair{-9.0f, top}, std::pair{9.0f, top}, std::pair{-9.0f, bottom}}) {
        DeviceVertex v;
        v.position = {x, y, eye_z};
        v.normal = {0.0f, 0.0f, -1.0f};
        v.tu = x * 0.1f;
        v.tv = y * 0.1f;
        vertices.push_back(v);
      }
      indices.insert(indices.end(), {base, uint16_t(base + 1), uint16_t(base + 2)});
    }
  }
  return vertices;
}

struct BandedRendering {
  std::vector<uint8_t> pixels;
  std::vector<uint8_t> depths;
  DeviceStats stats;
  uint64_t triangles_in = 0;
  uint64_t triangles_drawn = 0;
  uint64_t pixels_written = 0;
};

std::vector<uint8_t> Bytes(const Surface& s) {
  std::vector<uint8_t> bytes;
  const size_t row_bytes = size_t{s.Width()} * s.Info().bytes_per_pixel;
  for (uint32_t y = 0; y < s.Height(); ++y) bytes.insert(bytes.end(), s.Row(y), s.Row(y) + row_bytes);
  return bytes;
}

void AddScene(BandedRendering& r, const Device3D& device) {
  r.triangles_in += device.Stats().triangles_in;
  r.triangles_drawn += device.Stats().triangles_drawn;
  r.pixels_written += device.Stats().pixels_written;
}

// Two scenes of several draws with state changes, a clear inside a scene, an inset viewport, a
// vertex buffer reused between draws and a texture edited between two draws that use it.
BandedRendering RenderOnThreads(const TargetCase& target_case, uint32_t threads) {
  Device3D device;
  EXPECT_EQ(device.SetRasterThreads(threads), kDisplayOk);
  Surface target = *Surface::Create(kBandedWidth, kBandedHeight, target_case.colour);
  Surface depth = *Surface::Create(kBandedWidth, kBandedHeight, target_case.depth);
  EXPECT_EQ(device.SetRenderTarget(&target, &depth), kDisplayOk);
  EXPECT_EQ(device.Clear({}, kClearTarget | kClearZBuffer, 0x336699, 1.0f), kDisplayOk);

  test::SetUpFoggedLitPerspective(device);
  device.SetRenderState(RenderState::kDitherEnable, 1);

  std::unique_ptr<Texture3D> ground =
      test::NoiseTexture(device, PixelFormat::kRgb565, 16, 8, 0x9E37u);
  std::unique_ptr<Texture3D> leaves =
      test::NoiseTexture(device, PixelFormat::kArgb4444, 16, 16, 0x51EDu);
  std::unique_ptr<Texture3D> odd =
      test::NoiseTexture(device, PixelFormat::kArgb1555, 12, 6, 0x2545u);
  test::SceneNumbers n(777);
  BandedRendering r;

  EXPECT_EQ(device.BeginScene(), kDisplayOk);
  // Opaque ground, bilinear: large triangles over many bands and small ones.
  std::vector<uint16_t> indices;
  std::vector<DeviceVertex> vertices = RandomTriangles(n, 40, 14.0f, indices);
  device.SetTexture(ground.get());
  device.SetTextureStageState(TextureStageState::kMinFilter, static_cast<uint32_t>(TextureFilter::kLinear));
  device.SetTextureStageState(TextureStageState::kMagFilter, static_cast<uint32_t>(TextureFilter::kLinear));
  EXPECT_EQ(device.DrawIndexedTriangleList(vertices, indices), kDisplayOk);
  // Slivers along the band edges, flat shaded, point sampled.
  indices.clear();
  vertices = EdgeSlivers(indices);
  device.SetRenderState(RenderState::kShadeMode, static_cast<uint32_t>(ShadeMode::kFlat));
  device.SetTextureStageState(TextureStageState::kMinFilter, static_cast<uint32_t>(TextureFilter::kPoint));
  device.SetTextureStageState(TextureStageState::kMagFilter, static_cast<uint32_t>(TextureFilter::kPoint));
  EXPECT_EQ(device.DrawIndexedTriangleList(vertices, indices), kDisplayOk);
  device.SetRenderState(RenderState::kShadeMode, static_cast<uint32_t>(ShadeMode::kGouraud));
  // See-through leaves whose blend depends on the order they are drawn in; the same vertex
  // buffer is then moved and drawn again.
  indices.clear();
  vertices = RandomTriangles(n, 30, 9.0f, indices);
  device.SetTexture(leaves.get());
  test::UseSeeThrough(device, true);
  EXPECT_EQ(device.DrawIndexedTriangleList(vertices, indices), kDisplayOk);
  for (DeviceVertex& v : vertices) v.position.x += 1.7f;
  EXPECT_EQ(device.DrawIndexedTriangleList(vertices, indices), kDisplayOk);
  // A clear of a rectangle across two bands, then unlit, untextured triangles without depth test.
  const Rect cleared{10, 20, 40, 37};
  EXPECT_EQ(device.Clear(std::span<const Rect>(&cleared, 1), kClearTarget | kClearZBuffer, 0x102030, 0.7f),
            kDisplayOk);
  indices.clear();
  vertices = RandomTriangles(n, 12, 6.0f, indices);
  device.SetTexture(nullptr);
  device.SetRenderState(RenderState::kLighting, 0);
  device.SetRenderState(RenderState::kZEnable, 0);
  EXPECT_EQ(device.DrawIndexedTriangleList(vertices, indices), kDisplayOk);
  device.SetRenderState(RenderState::kZEnable, 1);
  device.SetRenderState(RenderState::kLighting, 1);
  test::UseSeeThrough(device, false);
  EXPECT_EQ(device.EndScene(), kDisplayOk);
  AddScene(r, device);

  // A second scene in an inset that starts and ends inside bands, with a texture edited between
  // two draws that sample it, a texture whose sides are not powers of two and many small draws.
  EXPECT_EQ(device.SetViewport({7, 13, 61, 40, 0.0f, 1.0f}), kDisplayOk);
  EXPECT_EQ(device.BeginScene(), kDisplayOk);
  indices.clear();
  vertices = RandomTriangles(n, 25, 12.0f, indices);
  device.SetTexture(odd.get());
  EXPECT_EQ(device.DrawIndexedTriangleList(vertices, indices), kDisplayOk);
  device.SetTexture(ground.get());
  EXPECT_EQ(device.DrawIndexedTriangleList(vertices, indices), kDisplayOk);
  const Rect texel{3, 2, 9, 5};
  ground->Edit().Fill(&texel, 0xF800);
  for (DeviceVertex& v : vertices) v.position.z -= 0.5f;
  EXPECT_EQ(device.DrawIndexedTriangleList(vertices, indices), kDisplayOk);
  // More draws than the threads' list of work first holds: it grows while the scene is drawn.
  for (int draw = 0; draw < 300; ++draw) {
    indices.clear();
    vertices = RandomTriangles(n, 1, 4.0f, indices);
    EXPECT_EQ(device.DrawIndexedTriangleList(vertices, indices), kDisplayOk);
  }
  EXPECT_EQ(device.EndScene(), kDisplayOk);
  AddScene(r, device);

  r.pixels = Bytes(target);
  r.depths = Bytes(depth);
  return r;
}

TEST(BandedRasterTest, BandsOnSeveralThreadsDrawTheOneThreadPicturesAndDepths) {
  for (const TargetCase& target : kTargets) {
    SCOPED_TRACE(target.name);
    const BandedRendering one = RenderOnThreads(target, 1);
    // The scenes must write a good share of the target, with overdraw, to mean anything.
    EXPECT_GT(one.pixels_written, kBandedWidth * kBandedHeight);
    EXPECT_GT(one.triangles_drawn, 100u);
    for (const uint32_t threads : {2u, 3u, 8u}) {
      SCOPED_TRACE(threads);
      const BandedRendering banded = RenderOnThreads(target, threads);
      EXPECT_TRUE(banded.pixels == one.pixels);
      EXPECT_TRUE(banded.depths == one.depths);
      EXPECT_EQ(banded.triangles_in, one.triangles_in);
      EXPECT_EQ(banded.triangles_drawn, one.triangles_drawn);
      EXPECT_EQ(banded.pixels_written, one.pixels_written);
    }
  }
}

// One triangle with the corners given in clip space and nothing else set.
int32_t DrawFlatTriangle(Device3D& device, DeviceVector a, DeviceVector b, DeviceVector c) {
  std::vector<DeviceVertex> vertices(3);
  vertices[0].position = a;
  vertices[1].position = b;
  vertices[2].position = c;
  return device.DrawIndexedTriangleList(vertices, std::vector<uint16_t>{0, 1, 2});
}

TEST(BandedRasterTest, TheSceneReachesTheTargetAtEndScene) {
  Device3D device;
  ASSERT_EQ(device.SetRasterThreads(4), kDisplayOk);
  EXPECT_EQ(device.RasterThreads(), 4u);
  Surface target = *Surface::Create(kBandedWidth, kBandedHeight, PixelFormat::kRgb565);
  Surface depth = *Surface::Create(kBandedWidth, kBandedHeight, PixelFormat::kZ16);
  ASSERT_EQ(device.SetRenderTarget(&target, &depth), kDisplayOk);
  ASSERT_EQ(device.Clear({}, kClearTarget | kClearZBuffer, 0x000000, 1.0f), kDisplayOk);
  device.SetRenderState(RenderState::kLighting, 0);
  ASSERT_EQ(device.BeginScene(), kDisplayOk);
  ASSERT_EQ(DrawFlatTriangle(device, {-1.0f, 1.0f, 0.5f}, {1.0f, 1.0f, 0.5f}, {-1.0f, -1.0f, 0.5f}),
            kDisplayOk);
  EXPECT_EQ(target.ReadPixel(1, 1), 0u);  // queued, not drawn yet
  EXPECT_EQ(device.SetRasterThreads(1), kDisplayErrInvalidParams);  // not inside a scene
  ASSERT_EQ(device.EndScene(), kDisplayOk);
  EXPECT_EQ(target.ReadPixel(1, 1), 0xFFFFu);
  EXPECT_EQ(device.Stats().triangles_drawn, 1u);
}

// Rows are filled or copied after the queued scene is drawn, every row of the range once.
TEST(BandedRasterTest, RowBlocksCoverTheirRowsOnceAfterTheQueuedScene) {
  for (const uint32_t threads : {1u, 4u}) {
    SCOPED_TRACE(threads);
    Device3D device;
    ASSERT_EQ(device.SetRasterThreads(threads), kDisplayOk);
    Surface target = *Surface::Create(kBandedWidth, kBandedHeight, PixelFormat::kRgb565);
    ASSERT_EQ(device.SetRenderTarget(&target, nullptr), kDisplayOk);
    ASSERT_EQ(device.Clear({}, kClearTarget, 0x000000, 1.0f), kDisplayOk);
    device.SetRenderState(RenderState::kLighting, 0);
    device.SetRenderState(RenderState::kZEnable, 0);
    ASSERT_EQ(device.BeginScene(), kDisplayOk);
    // Over the whole target.
    ASSERT_EQ(DrawFlatTriangle(device, {-1.0f, 1.0f, 0.5f}, {3.0f, 1.0f, 0.5f}, {-1.0f, -3.0f, 0.5f}),
              kDisplayOk);
    std::vector<std::atomic<uint32_t>> visits(kBandedHeight);
    std::atomic<uint32_t> unlit_rows_seen{0};
    const int32_t first = 3, last = static_cast<int32_t>(kBandedHeight) - 2;
    device.ForRowBlocks(first, last, [&](int32_t top, int32_t bottom) {
      for (int32_t y = top; y < bottom; ++y) {
        ++visits[static_cast<size_t>(y)];
        if (target.ReadPixel(static_cast<int32_t>(kBandedWidth) - 1, y) != 0xFFFFu) {
          ++unlit_rows_seen;
        }
      }
    });
    ASSERT_EQ(device.EndScene(), kDisplayOk);
    EXPECT_EQ(unlit_rows_seen, 0u);
    for (int32_t y = 0; y < static_cast<int32_t>(kBandedHeight); ++y) {
      EXPECT_EQ(visits[static_cast<size_t>(y)], y >= first && y < last ? 1u : 0u) << y;
    }
  }
}

TEST(BandedRasterTest, ThreadCountsOutsideTheRangeAreRefused) {
  Device3D device;
  EXPECT_EQ(device.RasterThreads(), 1u);
  EXPECT_EQ(device.SetRasterThreads(0), kDisplayErrInvalidParams);
  EXPECT_EQ(device.SetRasterThreads(kMaxRasterThreads + 1), kDisplayErrInvalidParams);
  EXPECT_EQ(device.SetRasterThreads(kMaxRasterThreads), kDisplayOk);
  EXPECT_EQ(device.SetRasterThreads(1), kDisplayOk);
  EXPECT_EQ(device.RasterThreads(), 1u);
}

TEST(BandedRasterSettingTest, TheSettingNamesAWholeNumberOfThreads) {
  struct Case {
    const char* value;
    std::optional<uint32_t> threads;
  };
  const Case cases[] = {{nullptr, 1u}, {"", 1u},          {"1", 1u},       {"8", 8u},
                        {"64", 64u},   {"0", std::nullopt}, {"65", std::nullopt}, {"-2", std::nullopt},
                        {"4 ", std::nullopt}, {"four", std::nullopt}, {"99999999999", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value == nullptr ? "(unset)" : c.value);
    const Result<uint32_t> threads = ParseRasterThreads(c.value);
    EXPECT_EQ(threads.Ok() ? std::optional(*threads) : std::nullopt, c.threads);
    if (!c.threads) {
      EXPECT_NE(threads.Error().find("WZ_RENDER_THREADS"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace wz
