#include "platform/display/device3d/device3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/display/display_result.h"

namespace wz {
namespace {

constexpr uint32_t kSide = 16;

// A 16 x 16 target with a depth buffer. With identity transforms clip space is screen space:
// pixel centre (px, py) is clip (px / 8 - 1, 1 - py / 8).
class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override { Bind(PixelFormat::kZ16); }

  void Bind(PixelFormat depth_format) {
    target_ = Surface::Create(kSide, kSide, PixelFormat::kRgb565);
    depth_ = Surface::Create(kSide, kSide, depth_format);
    ASSERT_EQ(device_.SetRenderTarget(&*target_, &*depth_), kDisplayOk);
    ASSERT_EQ(device_.Clear({}, kClearTarget | kClearZBuffer, 0x000000, 1.0f), kDisplayOk);
  }

  static DeviceVertex At(float px, float py, float z = 0.5f, float u = 0.0f, float v = 0.0f) {
    DeviceVertex vertex;
    vertex.position = {px / 8.0f - 1.0f, 1.0f - py / 8.0f, z};
    vertex.normal = {0.0f, 0.0f, -1.0f};
    vertex.tu = u;
    vertex.tv = v;
    return vertex;
  }

  // Unlit geometry draws in the stage's diffuse colour (white); an emissive material gives lit
  // geometry a known colour with no light.
  void UseEmissive(float r, float g, float b, float a = 1.0f) {
    DeviceMaterial material;
    material.emissive = {r, g, b, 0.0f};
    material.diffuse = {0.0f, 0.0f, 0.0f, a};
    device_.SetMaterial(material);
  }

  // Additive blending of a dim colour with no depth test: a pixel written once reads
  // Rgb565(2, 4, 2), one written twice is brighter and one never written stays black.
  void CountWritesByBrightness() {
    device_.SetRenderState(RenderState::kZEnable, 0);
    device_.SetRenderState(RenderState::kAlphaBlendEnable, 1);
    device_.SetRenderState(RenderState::kSrcBlend, static_cast<uint32_t>(BlendFactor::kOne));
    device_.SetRenderState(RenderState::kDestBlend, static_cast<uint32_t>(BlendFactor::kOne));
    UseEmissive(16.0f / 255.0f, 16.0f / 255.0f, 16.0f / 255.0f);
  }

  void Draw(const std::vector<DeviceVertex>& vertices, const std::vector<uint16_t>& indices) {
    ASSERT_EQ(device_.BeginScene(), kDisplayOk);
    ASSERT_EQ(device_.DrawIndexedTriangleList(vertices, indices), kDisplayOk);
    ASSERT_EQ(device_.EndScene(), kDisplayOk);
  }

  // A rectangle of pixel corners as two clockwise triangles, split along either diagonal.
  void DrawRect(float x0, float y0, float x1, float y1, float z, bool other_diagonal = false) {
    const std::vector<DeviceVertex> v = {At(x0, y0, z), At(x1, y0, z), At(x0, y1, z), At(x1, y1, z)};
    if (other_diagonal) {
      Draw(v, {0, 1, 3, 0, 3, 2});
    } else {
      Draw(v, {0, 1, 2, 2, 1, 3});
    }
  }

  uint32_t Pixel(int x, int y) const { return target_->ReadPixel(x, y); }
  uint32_t Depth(int x, int y) const { return depth_->ReadPixel(x, y); }
  int CountWritten() const {
    int n = 0;
    for (uint32_t y = 0; y < kSide; ++y) {
      for (uint32_t x = 0; x < kSide; ++x) n += Pixel(x, y) != 0 ? 1 : 0;
    }
    return n;
  }

  std::optional<Surface> target_;
  std::optional<Surface> depth_;
  Device3D device_;
};

constexpr uint32_t Rgb565(uint32_t r5, uint32_t g6, uint32_t b5) {
  return (r5 << 11) | (g6 << 5) | b5;
}

TEST_F(DeviceTest, DefaultStatesAreThePlatformDefaults) {
  EXPECT_EQ(device_.GetRenderState(RenderState::kCullMode),
            static_cast<uint32_t>(CullMode::kCounterClockwise));
  EXPECT_EQ(device_.GetRenderState(RenderState::kZFunc),
            static_cast<uint32_t>(CompareFunc::kLessEqual));
  EXPECT_EQ(device_.GetRenderState(RenderState::kShadeMode),
            static_cast<uint32_t>(ShadeMode::kGouraud));
  EXPECT_EQ(device_.GetRenderState(RenderState::kAlphaBlendEnable), 0u);
  EXPECT_EQ(device_.GetTextureStageState(TextureStageState::kColorOp),
            static_cast<uint32_t>(TextureOp::kModulate));
  // No texture: the stage reads opaque white, so unlit geometry is white.
  device_.SetRenderState(RenderState::kLighting, 0);
  DrawRect(0, 0, 16, 16, 0.5f);
  EXPECT_EQ(Pixel(7, 7), 0xFFFFu);
}

TEST_F(DeviceTest, EdgesOnPixelCentresFollowTheTopLeftRule) {
  device_.SetRenderState(RenderState::kLighting, 0);
  DrawRect(2, 3, 6, 9, 0.5f);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const bool inside = x >= 2 && x < 6 && y >= 3 && y < 9;
      EXPECT_EQ(Pixel(x, y) != 0, inside) << x << "," << y;
    }
  }
}

TEST_F(DeviceTest, SharedEdgesLeaveNoGapAndWriteNoPixelTwice) {
  // Additive blending shows a pixel written twice as a brighter one.
  CountWritesByBrightness();
  // A fan of triangles around an off-grid centre covering an off-grid quadrilateral.
  const std::vector<DeviceVertex> v = {At(7.3f, 8.1f), At(1.2f, 0.7f), At(14.6f, 2.3f),
                                       At(15.1f, 13.9f), At(0.4f, 15.2f)};
  Draw(v, {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1});
  const int fan = CountWritten();
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const uint32_t p = Pixel(x, y);
      EXPECT_TRUE(p == 0 || p == Rgb565(2, 4, 2)) << x << "," << y << " " << p;
    }
  }
  // The same quadrilateral as two triangles covers the same pixels.
  device_.Clear({}, kClearTarget, 0, 1.0f);
  Draw(v, {1, 2, 3, 1, 3, 4});
  EXPECT_EQ(CountWritten(), fan);
  EXPECT_GT(fan, 150);
}

TEST_F(DeviceTest, AJitteredMeshBeyondTheViewportWritesEveryPixelOnce) {
  // Edges of many slopes, steep and shallow, meeting off the pixel grid and running past the
  // viewport's sides: additive blending shows a gap as black and an overlap as brighter.
  CountWritesByBrightness();
  constexpr int kPoints = 6;
  std::vector<DeviceVertex> v;
  uint32_t seed = 7;
  for (int j = 0; j < kPoints; ++j) {
    for (int i = 0; i < kPoints; ++i) {
      auto jitter = [&] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<float>((seed >> 16) % 301) / 100.0f - 1.5f;
      };
      const bool border_x = i == 0 || i == kPoints - 1;
      const bool border_y = j == 0 || j == kPoints - 1;
      const float x = -3.0f + 4.4f * static_cast<float>(i) + (border_x ? 0.0f : jitter());
      const float y = -3.0f + 4.4f * static_cast<float>(j) + (border_y ? 0.0f : jitter());
      v.push_back(At(x, y));
    }
  }
  std::vector<uint16_t> indices;
  for (int j = 0; j + 1 < kPoints; ++j) {
    for (int i = 0; i + 1 < kPoints; ++i) {
      const auto corner = [&](int di, int dj) {
        return static_cast<uint16_t>((j + dj) * kPoints + i + di);
      };
      if ((i + j) % 2 == 0) {
        indices.insert(indices.end(), {corner(0, 0), corner(1, 0), corner(0, 1), corner(0, 1),
                                       corner(1, 0), corner(1, 1)});
      } else {
        indices.insert(indices.end(), {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0),
                                       corner(1, 1), corner(0, 1)});
      }
    }
  }
  Draw(v, indices);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) EXPECT_EQ(Pixel(x, y), Rgb565(2, 4, 2)) << x << "," << y;
  }
}

TEST_F(DeviceTest, NearerSurfacesWinWhateverTheDrawOrder) {
  for (bool near_first : {true, false}) {
    device_.Clear({}, kClearTarget | kClearZBuffer, 0, 1.0f);
    const float first_z = near_first ? 0.25f : 0.5f;
    const float second_z = near_first ? 0.5f : 0.25f;
    UseEmissive(near_first ? 1.0f : 0.0f, 0.0f, near_first ? 0.0f : 1.0f);
    DrawRect(0, 0, 16, 16, first_z);
    UseEmissive(near_first ? 0.0f : 1.0f, 0.0f, near_first ? 1.0f : 0.0f);
    DrawRect(4, 4, 12, 12, second_z);
    EXPECT_EQ(Pixel(8, 8), Rgb565(31, 0, 0)) << near_first;
    EXPECT_EQ(Depth(8, 8), 16384u) << near_first;  // 0.25 of 65535, rounded
  }
  // Less-or-equal: an equally deep surface drawn later wins.
  UseEmissive(0.0f, 1.0f, 0.0f);
  DrawRect(0, 0, 16, 16, 0.25f);
  EXPECT_EQ(Pixel(8, 8), Rgb565(0, 63, 0));
}

TEST_F(DeviceTest, DepthIsWrittenInEveryDepthFormat) {
  struct Case {
    PixelFormat format;
    uint32_t expected;  // depth 0.5 rounded to the format
  };
  for (const Case c : {Case{PixelFormat::kZ16, 32768u}, Case{PixelFormat::kZ24, 8388608u},
                       Case{PixelFormat::kZ32, 2147483648u}}) {
    Bind(c.format);
    device_.SetRenderState(RenderState::kLighting, 0);
    DrawRect(0, 0, 16, 16, 0.5f);
    EXPECT_EQ(Depth(3, 3), c.expected) << PixelFormatName(c.format);
    EXPECT_EQ(Depth(15, 15), c.expected);
  }
}

TEST_F(DeviceTest, BackFacesAreCulledByTheCullMode) {
  device_.SetRenderState(RenderState::kLighting, 0);
  const std::vector<DeviceVertex> v = {At(0, 0), At(16, 0), At(0, 16)};
  const std::vector<uint16_t> clockwise = {0, 1, 2};
  const std::vector<uint16_t> counter_clockwise = {0, 2, 1};
  struct Case {
    CullMode mode;
    bool clockwise_drawn;
    bool counter_clockwise_drawn;
  };
  for (const Case c : {Case{CullMode::kCounterClockwise, true, false},
                       Case{CullMode::kClockwise, false, true}, Case{CullMode::kNone, true, true}}) {
    device_.SetRenderState(RenderState::kCullMode, static_cast<uint32_t>(c.mode));
    device_.Clear({}, kClearTarget | kClearZBuffer, 0, 1.0f);
    Draw(v, clockwise);
    EXPECT_EQ(CountWritten() > 0, c.clockwise_drawn);
    device_.Clear({}, kClearTarget | kClearZBuffer, 0, 1.0f);
    Draw(v, counter_clockwise);
    EXPECT_EQ(CountWritten() > 0, c.counter_clockwise_drawn);
  }
}

TEST_F(DeviceTest, TrianglesFarBeyondTheSidesAreClippedToTheViewport) {
  device_.SetRenderState(RenderState::kLighting, 0);
  // Corners hundreds of viewports away: cut at the guard band, then by the viewport.
  const std::vector<DeviceVertex> v = {At(-800, -800), At(800, 800), At(-800, 800)};
  Draw(v, {0, 1, 2});
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      if (x < y) {
        EXPECT_NE(Pixel(x, y), 0u) << x << "," << y;
      } else if (x > y) {
        EXPECT_EQ(Pixel(x, y), 0u) << x << "," << y;
      }
    }
  }
  // A smaller viewport keeps everything outside it untouched.
  device_.Clear({}, kClearTarget | kClearZBuffer, 0, 1.0f);
  ASSERT_EQ(device_.SetViewport({4, 4, 8, 8, 0.0f, 1.0f}), kDisplayOk);
  DrawRect(-100, -100, 100, 100, 0.5f);  // in the viewport's own clip space
  EXPECT_EQ(CountWritten(), 64);
  EXPECT_EQ(Pixel(3, 3), 0u);
  EXPECT_NE(Pixel(4, 4), 0u);
  EXPECT_EQ(Pixel(12, 12), 0u);
}

TEST_F(DeviceTest, DrawsWhollyBeyondOneSideCountTheirTrianglesAndWriteNothing) {
  device_.SetRenderState(RenderState::kLighting, 0);
  ASSERT_EQ(device_.BeginScene(), kDisplayOk);
  // Left of the guard band (clip x below -4), and beyond the far plane.
  const std::vector<DeviceVertex> left = {At(-40, 0), At(-25, 0), At(-40, 16), At(-25, 16)};
  EXPECT_EQ(device_.DrawIndexedTriangleList(left, std::vector<uint16_t>{0, 1, 2, 2, 1, 3}), kDisplayOk);
  const std::vector<DeviceVertex> far = {At(0, 0, 1.5f), At(16, 0, 1.5f), At(0, 16, 1.5f)};
  EXPECT_EQ(device_.DrawIndexedTriangleList(far, std::vector<uint16_t>{0, 1, 2}), kDisplayOk);
  EXPECT_EQ(device_.Stats().triangles_in, 3u);
  EXPECT_EQ(device_.Stats().triangles_drawn, 0u);
  EXPECT_EQ(CountWritten(), 0);
  // A vertex exactly on the guard band's edge is inside: the triangle reaching in still draws,
  // and so does one whose unused vertices lie far outside.
  const std::vector<DeviceVertex> edge = {At(-24, 0), At(8, 0), At(-24, 16)};
  EXPECT_EQ(device_.DrawIndexedTriangleList(edge, std::vector<uint16_t>{0, 1, 2}), kDisplayOk);
  const std::vector<DeviceVertex> spread = {At(-40, 0), At(12, 8), At(16, 8), At(12, 12)};
  EXPECT_EQ(device_.DrawIndexedTriangleList(spread, std::vector<uint16_t>{1, 2, 3}), kDisplayOk);
  ASSERT_EQ(device_.EndScene(), kDisplayOk);
  EXPECT_EQ(device_.Stats().triangles_drawn, 2u);
  EXPECT_NE(Pixel(0, 0), 0u);
  EXPECT_NE(Pixel(13, 9), 0u);
}

TEST_F(DeviceTest, NearPlaneCutsTheGeometryBehindTheEye) {
  device_.SetRenderState(RenderState::kLighting, 0);
  device_.SetRenderState(RenderState::kCullMode, static_cast<uint32_t>(CullMode::kNone));
  // The views' projection: depth z / (z + 1), w = z + 1.
  DeviceMatrix projection;
  projection.m[0][0] = 1.0f;
  projection.m[1][1] = 1.0f;
  projection.m[2][2] = 1.0f;
  projection.m[2][3] = 1.0f;
  projection.m[3][3] = 1.0f;
  device_.SetTransform(TransformKind::kProjection, projection);
  auto world = [](float x, float y, float z) {
    DeviceVertex v;
    v.position = {x, y, z};
    return v;
  };
  // Wholly behind the eye: nothing.
  Draw({world(-1, -1, -3), world(1, -1, -3), world(0, 1, -2)}, {0, 1, 2});
  EXPECT_EQ(CountWritten(), 0);
  // A floor from z = -2 to z = 2 draws exactly what its part from z = 0 draws.
  Draw({world(-1, -1, -2), world(1, -1, -2), world(-1, -1, 2), world(1, -1, 2)},
       {0, 1, 2, 2, 1, 3});
  std::vector<uint32_t> whole;
  for (uint32_t y = 0; y < kSide; ++y)
    for (uint32_t x = 0; x < kSide; ++x) whole.push_back(Depth(x, y));
  device_.Clear({}, kClearTarget | kClearZBuffer, 0, 1.0f);
  Draw({world(-1, -1, 0), world(1, -1, 0), world(-1, -1, 2), world(1, -1, 2)},
       {0, 1, 2, 2, 1, 3});
  std::vector<uint32_t> front;
  for (uint32_t y = 0; y < kSide; ++y)
    for (uint32_t x = 0; x < kSide; ++x) front.push_back(Depth(x, y));
  EXPECT_EQ(whole, front);
  EXPECT_GT(CountWritten(), 0);
}

TEST_F(DeviceTest, NonFiniteVerticesAreDroppedAndBadIndicesRefused) {
  device_.SetRenderState(RenderState::kLighting, 0);
  std::vector<DeviceVertex> v = {At(0, 0), At(8, 0), At(0, 8), At(8, 8), At(16, 8), At(8, 16)};
  v[0].position.x = std::numeric_limits<float>::quiet_NaN();
  Draw(v, {0, 1, 2, 3, 4, 5});
  EXPECT_EQ(Pixel(1, 1), 0u);
  EXPECT_NE(Pixel(9, 9), 0u);

  device_.Clear({}, kClearTarget, 0, 1.0f);
  ASSERT_EQ(device_.BeginScene(), kDisplayOk);
  EXPECT_EQ(device_.DrawIndexedTriangleList(v, std::vector<uint16_t>{3, 4, 6}), kDisplayErrInvalidParams);
  EXPECT_EQ(device_.DrawIndexedTriangleList(v, std::vector<uint16_t>{3, 4}), kDisplayErrInvalidParams);
  EXPECT_EQ(device_.EndScene(), kDisplayOk);
  EXPECT_EQ(CountWritten(), 0);
  EXPECT_NE(device_.DrawIndexedTriangleList(v, std::vector<uint16_t>{3, 4, 5}), kDisplayOk);
}

// A 4 x 4 texture whose texel (x, y) is red x, green y.
std::unique_ptr<Texture3D> MakeGridTexture(const Device3D& device) {
  std::unique_ptr<Texture3D> texture = device.CreateTexture(4, 4, PixelFormat::kRgb565);
  Surface& s = texture->Edit();
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const Rect r{x, y, x + 1, y + 1};
      s.Fill(&r, Rgb565(uint32_t(x) * 8, uint32_t(y) * 16, 0));
    }
  }
  return texture;
}

TEST_F(DeviceTest, PointSamplingWrapsTextureCoordinates) {
  device_.SetRenderState(RenderState::kLighting, 0);
  std::unique_ptr<Texture3D> texture = MakeGridTexture(device_);
  device_.SetTexture(texture.get());
  // u and v run from -1 to 1 over the target: pixel x samples texel floor(u * 4) wrapped.
  const std::vector<DeviceVertex> v = {At(0, 0, 0.5f, -1, -1), At(16, 0, 0.5f, 1, -1),
                                       At(0, 16, 0.5f, -1, 1), At(16, 16, 0.5f, 1, 1)};
  Draw(v, {0, 1, 2, 2, 1, 3});
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const int tx = ((x / 2) % 4 + 4) % 4;
      const int ty = ((y / 2) % 4 + 4) % 4;
      ASSERT_EQ(Pixel(x, y), Rgb565(uint32_t(tx) * 8, uint32_t(ty) * 16, 0)) << x << "," << y;
    }
  }
}

TEST_F(DeviceTest, LinearFilteringBlendsNeighbouringTexels) {
  device_.SetRenderState(RenderState::kLighting, 0);
  std::unique_ptr<Texture3D> texture = device_.CreateTexture(2, 1, PixelFormat::kRgb565);
  const Rect white{1, 0, 2, 1};
  texture->Edit().Fill(nullptr, 0);
  texture->Edit().Fill(&white, 0xFFFF);
  device_.SetTexture(texture.get());
  device_.SetTextureStageState(TextureStageState::kMinFilter, static_cast<uint32_t>(TextureFilter::kLinear));
  device_.SetTextureStageState(TextureStageState::kMagFilter, static_cast<uint32_t>(TextureFilter::kLinear));
  // u = 0.5 at pixel 8: halfway between the texel centres 0.25 and 0.75.
  const std::vector<DeviceVertex> v = {At(0, 0, 0.5f, 0, 0), At(16, 0, 0.5f, 1, 0),
                                       At(0, 16, 0.5f, 0, 1), At(16, 16, 0.5f, 1, 1)};
  Draw(v, {0, 1, 2, 2, 1, 3});
  EXPECT_EQ(Pixel(8, 5), Rgb565(16, 32, 16));  // 128 of 255 in every channel
  EXPECT_EQ(Pixel(4, 5), 0u);                  // u = 0.25: the black texel's centre
  EXPECT_EQ(Pixel(12, 5), 0xFFFFu);
}

struct LightCase {
  const char* name;
  DeviceLight light;
  float expected;  // lit share of the material's diffuse colour at the centre pixel
};

DeviceLight MakeLight(LightType type, DeviceVector position, DeviceVector direction) {
  DeviceLight l;
  l.type = type;
  l.diffuse = {1, 1, 1, 0};
  l.position = position;
  l.direction = direction;
  l.range = 100.0f;
  l.attenuation0 = 1.0f;
  return l;
}

TEST_F(DeviceTest, LightsFollowAngleRangeAttenuationAndCone) {
  // The quad faces -z at z = 0.5; lighting is computed at its corners (+-1, +-1, 0.5), which
  // all light alike, so every pixel has the corners' colour. Point and spot lights stand at
  // (0, 0, -1.5): distance sqrt(6) from each corner, at cos = 2 / sqrt(6) to its normal.
  const float corner_cos = 2.0f / std::sqrt(6.0f);
  const float distance = std::sqrt(6.0f);
  std::vector<LightCase> cases;
  cases.push_back({"directional head-on", MakeLight(LightType::kDirectional, {}, {0, 0, 1}), 1.0f});
  cases.push_back({"directional at 60 degrees",
                   MakeLight(LightType::kDirectional, {}, {0, -std::sqrt(3.0f) / 2, 0.5f}), 0.5f});
  cases.push_back({"directional from behind", MakeLight(LightType::kDirectional, {}, {0, 0, -1}), 0.0f});
  DeviceLight point = MakeLight(LightType::kPoint, {0, 0, -1.5f}, {});
  cases.push_back({"point in range", point, corner_cos});
  point.attenuation0 = 0.0f;
  point.attenuation1 = 1.0f;
  cases.push_back({"point attenuated by distance", point, corner_cos / distance});
  point.attenuation1 = 0.0f;
  point.attenuation2 = 1.0f;
  cases.push_back({"point attenuated by squared distance", point, corner_cos / 6.0f});
  point.range = 2.4f;
  cases.push_back({"point out of range", point, 0.0f});
  DeviceLight spot = MakeLight(LightType::kSpot, {0, 0, -1.5f}, {0, 0, 1});
  spot.theta = 1.4f;  // the corners lie 35 degrees off the axis, inside 40
  spot.phi = 1.6f;
  spot.falloff = 1.0f;
  cases.push_back({"spot inside the inner cone", spot, corner_cos});
  spot.direction = {0, -1, 0};
  cases.push_back({"spot outside the outer cone", spot, 0.0f});

  for (const LightCase& c : cases) {
    device_.Clear({}, kClearTarget | kClearZBuffer, 0, 1.0f);
    DeviceMaterial material;
    material.diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
    device_.SetMaterial(material);
    ASSERT_EQ(device_.SetLight(0, c.light), kDisplayOk) << c.name;
    device_.LightEnable(0, true);
    DrawRect(0, 0, 16, 16, 0.5f);
    const uint32_t expected_g = static_cast<uint32_t>(c.expected * 255.0f + 0.5f) >> 2;
    EXPECT_EQ((Pixel(8, 8) >> 5) & 63, expected_g) << c.name;
  }
}

TEST_F(DeviceTest, AmbientLightScalesTheMaterialAmbient) {
  DeviceMaterial material;
  material.ambient = {1.0f, 0.5f, 0.0f, 0.0f};
  device_.SetMaterial(material);
  device_.SetRenderState(RenderState::kAmbient, 0xFFFFFF);
  DrawRect(0, 0, 16, 16, 0.5f);
  EXPECT_EQ(Pixel(8, 8), Rgb565(31, 32, 0));
}

TEST_F(DeviceTest, LinearVertexFogBlendsLitAndUnlitGeometry) {
  DeviceMatrix projection = DeviceMatrix::Identity();
  projection.m[2][2] = 0.1f;  // eye z 5 lies at depth 0.5
  device_.SetTransform(TransformKind::kProjection, projection);
  device_.SetRenderState(RenderState::kFogEnable, 1);
  device_.SetRenderState(RenderState::kFogVertexMode, static_cast<uint32_t>(FogMode::kLinear));
  device_.SetRenderState(RenderState::kFogColor, 0x0000FF);
  device_.SetRenderState(RenderState::kFogStart, FloatState(0.0f));
  device_.SetRenderState(RenderState::kFogEnd, FloatState(10.0f));
  for (bool lit : {false, true}) {
    device_.Clear({}, kClearTarget | kClearZBuffer, 0, 1.0f);
    device_.SetRenderState(RenderState::kLighting, lit ? 1 : 0);
    UseEmissive(1.0f, 1.0f, 1.0f);
    DrawRect(0, 0, 16, 16, 5.0f);
    // Half white, half blue: red and green 128, blue 255.
    EXPECT_EQ(Pixel(8, 8), Rgb565(16, 32, 31)) << lit;
  }
}

TEST_F(DeviceTest, AlphaTestKeepsTransparentTexelsOutOfColourAndDepth) {
  device_.SetRenderState(RenderState::kLighting, 0);
  std::unique_ptr<Texture3D> texture = device_.CreateTexture(2, 1, PixelFormat::kArgb1555);
  const Rect opaque{1, 0, 2, 1};
  texture->Edit().Fill(nullptr, 0x7C00);  // red, alpha bit clear
  texture->Edit().Fill(&opaque, 0x83E0);  // green, alpha bit set
  device_.SetTexture(texture.get());
  device_.SetRenderState(RenderState::kAlphaTestEnable, 1);
  device_.SetRenderState(RenderState::kAlphaRef, 8);
  device_.SetRenderState(RenderState::kAlphaFunc, static_cast<uint32_t>(CompareFunc::kGreaterEqual));
  const std::vector<DeviceVertex> v = {At(0, 0, 0.5f, 0, 0), At(16, 0, 0.5f, 1, 0),
                                       At(0, 16, 0.5f, 0, 1), At(16, 16, 0.5f, 1, 1)};
  Draw(v, {0, 1, 2, 2, 1, 3});
  EXPECT_EQ(Pixel(3, 3), 0u);
  EXPECT_EQ(Depth(3, 3), 65535u);
  EXPECT_EQ(Pixel(12, 3), Rgb565(0, 63, 0));
  EXPECT_EQ(Depth(12, 3), 32768u);
}

TEST_F(DeviceTest, SourceAlphaBlendingMixesWithTheTarget) {
  device_.Clear({}, kClearTarget, 0x0000FF, 1.0f);
  device_.SetRenderState(RenderState::kAlphaBlendEnable, 1);
  device_.SetRenderState(RenderState::kSrcBlend, static_cast<uint32_t>(BlendFactor::kSrcAlpha));
  device_.SetRenderState(RenderState::kDestBlend, static_cast<uint32_t>(BlendFactor::kInvSrcAlpha));
  device_.SetTextureStageState(TextureStageState::kAlphaArg1, static_cast<uint32_t>(TextureArg::kDiffuse));
  UseEmissive(1.0f, 1.0f, 1.0f, 0.5f);
  DrawRect(0, 0, 16, 16, 0.5f);
  EXPECT_EQ(Pixel(8, 8), Rgb565(16, 32, 31));
}

TEST_F(DeviceTest, ColoursAreInterpolatedAcrossTheTriangleOrTakenFromItsFirstCorner) {
  // A light from -z: the left corners face it (full), the right ones stand edge-on (none).
  device_.SetLight(0, MakeLight(LightType::kDirectional, {}, {0, 0, 1}));
  device_.LightEnable(0, true);
  DeviceMaterial material;
  material.diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
  device_.SetMaterial(material);
  std::vector<DeviceVertex> v = {At(0, 0), At(16, 0), At(0, 16), At(16, 16)};
  v[1].normal = v[3].normal = {1.0f, 0.0f, 0.0f};
  auto green = [this](int x) { return (Pixel(x, 8) >> 5) & 63; };

  Draw(v, {0, 1, 2, 2, 1, 3});
  EXPECT_EQ(green(0), 63u);
  EXPECT_EQ(green(8), 32u);  // halfway: 127.5 of 255
  for (int x = 1; x < 16; ++x) EXPECT_LE(green(x), green(x - 1)) << x;

  device_.SetRenderState(RenderState::kShadeMode, static_cast<uint32_t>(ShadeMode::kFlat));
  device_.Clear({}, kClearTarget | kClearZBuffer, 0, 1.0f);
  Draw(v, {1, 3, 2, 0, 1, 2});  // first corners: right (unlit), then left (lit)
  EXPECT_EQ(green(12), 0u);
  EXPECT_EQ(green(3), 63u);
}

TEST_F(DeviceTest, ClearsAreLimitedToTheViewportAndRectangles) {
  ASSERT_EQ(device_.SetViewport({2, 2, 10, 10, 0.0f, 1.0f}), kDisplayOk);
  const Rect rects[] = {{0, 0, 4, 4}, {10, 10, 16, 16}};
  ASSERT_EQ(device_.Clear(rects, kClearTarget | kClearZBuffer, 0xFFFFFF, 0.0f), kDisplayOk);
  EXPECT_EQ(Pixel(1, 1), 0u);
  EXPECT_EQ(Pixel(2, 2), 0xFFFFu);
  EXPECT_EQ(Depth(2, 2), 0u);
  EXPECT_EQ(Pixel(11, 11), 0xFFFFu);
  EXPECT_EQ(Pixel(12, 12), 0u);
  EXPECT_EQ(Depth(12, 12), 65535u);
  EXPECT_NE(device_.SetViewport({8, 8, 10, 10, 0.0f, 1.0f}), kDisplayOk);
  // Unbound, the device draws nothing and starts no scene.
  ASSERT_EQ(device_.SetRenderTarget(nullptr, nullptr), kDisplayOk);
  EXPECT_NE(device_.BeginScene(), kDisplayOk);
}

TEST(DeviceCapsTest, CapabilitiesAndFormatsAreFixed) {
  EXPECT_FALSE(Device3D::Caps().textures_power_of_two);
  EXPECT_TRUE(Device3D::Caps().HasAlphaCompare(CompareFunc::kGreaterEqual));
  const std::vector<PixelFormat> formats(Device3D::TextureFormats().begin(),
                                         Device3D::TextureFormats().end());
  EXPECT_EQ(formats, (std::vector<PixelFormat>{PixelFormat::kArgb4444, PixelFormat::kArgb1555,
                                               PixelFormat::kRgb565, PixelFormat::kRgb555}));
  Device3D device;
  EXPECT_EQ(device.CreateTexture(8, 8, PixelFormat::kRgb888), nullptr);
  EXPECT_EQ(device.CreateTexture(0, 8, PixelFormat::kRgb565), nullptr);
}

}  // namespace
}  // namespace wz
