#include "game/state/ground_cross.h"

#include <gtest/gtest.h>

namespace wz::game {
namespace {

// A tilted plane: rising 0.1 per yard towards +x and 0.2 per yard towards +z.
class PlaneCourse final : public CourseTerrain {
 public:
  void Build() override {}
  void Free() override {}
  bool QueryTerrain(Vector3& point, Vector3&, uint16_t&) override { return DropToTerrain(point); }
  bool DropToTerrain(Vector3& point) override {
    point.y = 0.1f * point.x + 0.2f * point.z;
    ++drops;
    return true;
  }
  SurfaceKind SurfaceKindOfGroup(uint16_t) const override { return SURFACE_FAIRWAY; }
  int drops = 0;
};

TEST(GroundCrossTest, SamplesAheadBehindAndBothSidesOnTheGround) {
  PlaneCourse course;
  const GroundCross cross =
      SampleGroundCross(course, {10.0f, 0.0f, 20.0f}, {0.0f, 0.0f, 1.0f}, 2.0f);
  EXPECT_EQ(course.drops, 4);
  EXPECT_FLOAT_EQ(cross.ahead.z, 22.0f);
  EXPECT_FLOAT_EQ(cross.behind.z, 18.0f);
  EXPECT_NEAR(cross.ahead.y - cross.behind.y, 0.8f, 1e-5f);  // along +z the plane rises 0.2 a yard
  // Looking along +z, the right hand side lies towards -x.
  EXPECT_NEAR(cross.right.x, 8.0f, 1e-5f);
  EXPECT_NEAR(cross.left.x, 12.0f, 1e-5f);
  EXPECT_NEAR(cross.right.z, 20.0f, 1e-5f);
  EXPECT_NEAR(cross.left.y - cross.right.y, 0.4f, 1e-5f);
}

}  // namespace
}  // namespace wz::game
