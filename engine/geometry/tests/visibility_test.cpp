#include <gtest/gtest.h>

#include <vector>

#include "engine/geometry/terrain_queries.h"

namespace wz {
namespace {

// A camera at the origin looking along +z (view = identity), w = view depth + 1, and a 16-bit
// depth buffer in memory, cleared to the mask.
class FakeDevice final : public DeviceViewState {
 public:
  FakeDevice() : depth_(size_t{800} * 600, 0xFFFF) {
    projection_(0, 0) = 1.0f;
    projection_(1, 1) = 1.0f;
    projection_(2, 2) = 1.0f;
    projection_(2, 3) = 1.0f;
    projection_(3, 3) = 1.0f;
  }

  // Depth value whose read-back lies at view depth q: q = mask / (mask - d).
  void PutViewDepth(int x, int y, double q) {
    depth_[static_cast<size_t>(y) * 800 + static_cast<size_t>(x)] =
        static_cast<uint16_t>(65535.0 - 65535.0 / q);
  }

  Matrix4 WorldTransform() const override { return IdentityMatrix(); }
  Matrix4 ViewTransform() const override { return IdentityMatrix(); }
  Matrix4 ProjectionTransform() const override { return projection_; }
  ViewportRect Viewport() const override { return {0, 0, 800, 600, 0.0f, 1.0f}; }
  uint32_t DisplayWidth() const override { return 800; }
  uint32_t DisplayHeight() const override { return 600; }
  std::optional<DepthBufferView> LockDepthForRead() override {
    if (!readable) return std::nullopt;
    return DepthBufferView{reinterpret_cast<const uint8_t*>(depth_.data()), 1600, 800, 600, 16};
  }
  void UnlockDepth() override {}

  bool readable = true;

 private:
  Matrix4 projection_;
  std::vector<uint16_t> depth_;
};

TEST(IsPointVisibleTest, ComparesWithWhatWasDrawnFromTheCameraBall) {
  FakeDevice device;
  const Vector3 camera_ball(0.0f, 0.0f, 0.0f);
  const Vector3 p(0.0f, 0.0f, 10.0f);
  int32_t x = -1;
  int32_t y = -1;
  float depth = 0.0f;

  // Nothing drawn at its pixel.
  EXPECT_TRUE(IsPointVisible(device, camera_ball, p, x, y, depth));
  EXPECT_EQ(x, 400);
  EXPECT_EQ(y, 300);
  EXPECT_EQ(depth, 11.0f);

  device.PutViewDepth(400, 300, 5.0);  // something drawn in front of the point
  EXPECT_FALSE(IsPointVisible(device, camera_ball, p, x, y, depth));
  device.PutViewDepth(400, 300, 20.0);  // drawn behind it
  EXPECT_TRUE(IsPointVisible(device, camera_ball, p, x, y, depth));
  // Measured from the camera ball, not the eye: from far ahead the drawn point at 5 is farther
  // away than the point itself.
  device.PutViewDepth(400, 300, 5.0);
  EXPECT_TRUE(IsPointVisible(device, Vector3(0.0f, 0.0f, 30.0f), p, x, y, depth));

  device.readable = false;
  EXPECT_TRUE(IsPointVisible(device, camera_ball, p, x, y, depth));
}

TEST(IsPointVisibleTest, BehindTheEyeIsNotVisible) {
  FakeDevice device;
  int32_t x = 7;
  int32_t y = 7;
  float depth = 0.0f;
  EXPECT_FALSE(IsPointVisible(device, Vector3(), Vector3(0.0f, 0.0f, -5.0f), x, y, depth));
  EXPECT_EQ(x, 7);
}

}  // namespace
}  // namespace wz
