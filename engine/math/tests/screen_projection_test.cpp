#include "engine/math/screen_projection.h"

#include <gtest/gtest.h>

#include <vector>

namespace wz {
namespace {

// A device whose state and depth buffer live in memory.
class FakeDevice final : public DeviceViewState {
 public:
  FakeDevice(uint32_t bits_per_value, uint32_t pitch) : bits_(bits_per_value), pitch_(pitch) {
    depth_.assign(static_cast<size_t>(pitch) * 600, 0xFF);  // cleared to the mask
    SetViewMatrix(view_, Vector3(10.0f, 5.0f, -20.0f), Vector3(12.5f, 0.5f, 40.0f),
                  Vector3(0.0f, 1.0f, 0.0f));
    projection_ = IdentityMatrix();
    projection_(0, 0) = 1.5f;
    projection_(1, 1) = 2.0f;
    projection_(2, 2) = 1.0001f;
    projection_(2, 3) = 1.0f;  // w = view depth + 1, like the main camera
    projection_(3, 2) = -0.1f;
    projection_(3, 3) = 1.0f;
  }

  void PutDepth(uint32_t x, uint32_t y, uint32_t value) {
    uint8_t* p = depth_.data() + static_cast<size_t>(y) * pitch_ + size_t{x} * (bits_ / 8);
    for (uint32_t i = 0; i < bits_ / 8; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
  }

  Matrix4 WorldTransform() const override { return IdentityMatrix(); }
  Matrix4 ViewTransform() const override { return view_; }
  Matrix4 ProjectionTransform() const override { return projection_; }
  ViewportRect Viewport() const override { return {0, 0, 800, 600, 0.0f, 1.0f}; }
  uint32_t DisplayWidth() const override { return 800; }
  uint32_t DisplayHeight() const override { return 600; }
  std::optional<DepthBufferView> LockDepthForRead() override {
    ++locks;
    if (!readable) return std::nullopt;
    return DepthBufferView{depth_.data(), pitch_, 800, 600, bits_};
  }
  void UnlockDepth() override { ++unlocks; }

  bool readable = true;
  int locks = 0;
  int unlocks = 0;
  Matrix4 view_;
  Matrix4 projection_;

 private:
  uint32_t bits_;
  uint32_t pitch_;
  std::vector<uint8_t> depth_;
};

TEST(ScreenProjectionTest, ScreenToWorldReadsTheDepthAndUnprojects) {
  FakeDevice device(16, 1600);
  device.PutDepth(200, 450, 0xF000);
  Vector3 out;
  float w = 0.0f;
  ASSERT_TRUE(ScreenToWorld(device, 200, 450, out, &w));
  // Worked out separately in double precision with 32-bit stores.
  EXPECT_EQ(out.x, 0x1.3f3e5cp+2f);
  EXPECT_EQ(out.y, -0x1.bd5980p-2f);
  EXPECT_EQ(out.z, -0x1.08b9bcp+2f);
  EXPECT_EQ(w, 0x1.100f00p+4f);
  EXPECT_EQ(device.locks, 1);
  EXPECT_EQ(device.unlocks, 1);
}

TEST(ScreenProjectionTest, WorldToScreenRoundTripsThePixel) {
  FakeDevice device(16, 1600);
  device.PutDepth(200, 450, 0xF000);
  Vector3 world;
  ASSERT_TRUE(ScreenToWorld(device, 200, 450, world));
  ScreenPoint point;
  float w = 0.0f;
  ASSERT_TRUE(WorldToScreen(device, world, point, w));
  EXPECT_EQ(point.x, 200);
  EXPECT_EQ(point.y, 450);
  EXPECT_EQ(point.clip.x, -0x1.100f00p+3f);
  EXPECT_EQ(w, 0x1.100f00p+4f);
}

TEST(ScreenProjectionTest, DepthPitchLargerThanTheRowIsStepped) {
  // 24-bit values in rows padded to 4096 bytes: reading with a smaller pitch would hit another row.
  FakeDevice device(24, 4096);
  device.PutDepth(799, 599, 0xF00000);
  Vector3 out;
  EXPECT_TRUE(ScreenToWorld(device, 799, 599, out));
  EXPECT_FALSE(ScreenToWorld(device, 798, 599, out));  // still cleared
}

TEST(ScreenProjectionTest, NothingFoundOutsideClearedOrUnreadable) {
  FakeDevice device(32, 3200);
  Vector3 out(1.0f, 2.0f, 3.0f);
  EXPECT_FALSE(ScreenToWorld(device, 800, 0, out));
  EXPECT_FALSE(ScreenToWorld(device, -1, 0, out));
  EXPECT_FALSE(ScreenToWorld(device, 0, 600, out));
  EXPECT_EQ(device.locks, 0);  // outside the display nothing is locked
  EXPECT_FALSE(ScreenToWorld(device, 10, 10, out));  // cleared value
  EXPECT_EQ(device.unlocks, 1);
  device.PutDepth(10, 10, 0x80000000u);
  device.readable = false;
  EXPECT_FALSE(ScreenToWorld(device, 10, 10, out));
  EXPECT_EQ(out, Vector3(1.0f, 2.0f, 3.0f));
}

TEST(ScreenProjectionTest, WorldToScreenBehindTheEye) {
  FakeDevice device(16, 1600);
  device.view_ = IdentityMatrix();
  ScreenPoint point;
  point.x = 7;
  float w = 5.0f;
  // View depth -1 gives W = 0: in the eye plane, not in front.
  EXPECT_FALSE(WorldToScreen(device, Vector3(0.0f, 0.0f, -1.0f), point, w));
  EXPECT_EQ(w, 0.0f);
  EXPECT_EQ(point.x, 7);
  EXPECT_FALSE(WorldToScreen(device, Vector3(0.0f, 0.0f, -50.0f), point, w));
  EXPECT_LT(w, 0.0f);
}

TEST(ScreenProjectionTest, WorldToScreenSaturatesFarPixels) {
  FakeDevice device(16, 1600);
  device.view_ = IdentityMatrix();
  ScreenPoint point;
  float w = 0.0f;
  ASSERT_TRUE(WorldToScreen(device, Vector3(1e30f, -1e30f, 0.0f), point, w));
  EXPECT_EQ(point.x, INT32_MAX);
  EXPECT_EQ(point.y, INT32_MAX);
}

}  // namespace
}  // namespace wz
