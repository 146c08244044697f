#include "engine/scene/device_view.h"

#include <gtest/gtest.h>

#include "engine/geometry/terrain_queries.h"
#include "engine/scene/camera.h"

namespace wz {
namespace {

// The main camera over a flat ground at y = 0 with a wall across it at z = 20, on an 800 x 600
// target with a 16-bit depth buffer.
class DeviceViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    target_ = Surface::Create(800, 600, PixelFormat::kRgb565);
    depth_ = Surface::Create(800, 600, PixelFormat::kZ16);
    ASSERT_EQ(device_.SetRenderTarget(&*target_, &*depth_), 0);
    SetMainCamera(device_, camera_);
    device_.SetRenderState(RenderState::kLighting, 0);
    device_.Clear({}, kClearTarget | kClearZBuffer, 0, 1.0f);
    auto at = [](float x, float y, float z) {
      DeviceVertex v;
      v.position = {x, y, z};
      return v;
    };
    const std::vector<DeviceVertex> ground = {at(-100, 0, -5), at(-100, 0, 300), at(100, 0, -5),
                                              at(100, 0, 300)};
    const std::vector<DeviceVertex> wall = {at(2, 6, 20), at(12, 6, 20), at(2, 0, 20), at(12, 0, 20)};
    ASSERT_EQ(device_.BeginScene(), 0);
    ASSERT_EQ(device_.DrawIndexedTriangleList(ground, std::vector<uint16_t>{0, 1, 2, 2, 1, 3}), 0);
    ASSERT_EQ(device_.DrawIndexedTriangleList(wall, std::vector<uint16_t>{0, 1, 2, 2, 1, 3}), 0);
    ASSERT_EQ(device_.EndScene(), 0);
  }

  float ViewZ(const Vector3& p) const {
    const DeviceMatrix& v = device_.Transform(TransformKind::kView);
    return p.x * v.m[0][2] + p.y * v.m[1][2] + p.z * v.m[2][2] + v.m[3][2];
  }

  CameraState camera_{{0, 0, 0}, {0, 0, 100}};
  std::optional<Surface> target_;
  std::optional<Surface> depth_;
  Device3D device_;
};

TEST_F(DeviceViewTest, ScreenToWorldReadsTheDrawnDepthBack) {
  DeviceView view(device_);
  for (const Vector3 p : {Vector3(0, 0, 10), Vector3(-6, 0, 15), Vector3(-8, 0, 40)}) {
    ScreenPoint point;
    float w = 0.0f;
    ASSERT_TRUE(WorldToScreen(view, p, point, w));
    Vector3 found;
    ASSERT_TRUE(ScreenToWorld(view, point.x, point.y, found));
    // The read-back lies on the pixel's ray, one yard deeper (its depth is taken as w = z + 1).
    EXPECT_NEAR(ViewZ(found), ViewZ(p) + 1.0f, 0.05f * (1.0f + ViewZ(p) / 10.0f)) << p.z;
  }
  Vector3 found;
  EXPECT_FALSE(ScreenToWorld(view, 400, 10, found));  // sky: nothing drawn
  EXPECT_FALSE(ScreenToWorld(view, 800, 300, found));
}

TEST_F(DeviceViewTest, PointsBehindDrawnSurfacesAreNotVisible) {
  DeviceView view(device_);
  int32_t x = 0, y = 0;
  float depth = 0.0f;
  EXPECT_TRUE(IsPointVisible(view, camera_.ball, {7, 1, 10}, x, y, depth));   // before the wall
  EXPECT_FALSE(IsPointVisible(view, camera_.ball, {7, 1, 40}, x, y, depth));  // behind it
  EXPECT_TRUE(IsPointVisible(view, camera_.ball, {0, 0.5f, 30}, x, y, depth));
  EXPECT_TRUE(IsPointVisible(view, camera_.ball, {0, 60, 200}, x, y, depth));  // against the sky
  EXPECT_FALSE(IsPointVisible(view, camera_.ball, {0, 0, -20}, x, y, depth));  // behind the eye
}

}  // namespace
}  // namespace wz
