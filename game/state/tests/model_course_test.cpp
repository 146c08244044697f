#include "game/state/model_course.h"

#include <gtest/gtest.h>

#include "game/records/game_limits.h"

namespace wz::game {
namespace {

// A flat square ground group of the model, two triangles facing up.
void AddSquare(MeshModel& model, const char* name, float x0, float z0, float x1, float z1,
               float y) {
  ModelGroup group;
  group.name = MakeModelName(name);
  const Vector3 up{0.0f, 1.0f, 0.0f};
  group.vertices = {{{x0, y, z0}, up}, {{x0, y, z1}, up}, {{x1, y, z1}, up}, {{x1, y, z0}, up}};
  group.indices = {0, 1, 2, 0, 2, 3};
  model.groups.push_back(group);
}

TEST(ModelCourseTest, AnswersFromTheLoadedCourseModel) {
  MeshModel model;
  AddSquare(model, "GRE01", -10, 390, 10, 410, 4.0f);
  AddSquare(model, "FWY01", -50, 0, 50, 390, 2.0f);
  ModelCourse course;
  Vector3 point{0.0f, 0.0f, 400.0f};
  EXPECT_FALSE(course.DropToTerrain(point));  // no hole loaded

  course.SetCourseModel(&model);
  course.Build();
  Vector3 normal;
  uint16_t group = 99;
  ASSERT_TRUE(course.QueryTerrain(point, normal, group));
  EXPECT_EQ(point.y, 4.0f);
  EXPECT_EQ(course.SurfaceKindOfGroup(group), SURFACE_GREEN);
  Vector3 fairway{0.0f, 0.0f, 100.0f};
  ASSERT_TRUE(course.DropToTerrain(fairway));
  EXPECT_EQ(fairway.y, 2.0f);

  course.SetCourseModel(nullptr);
  EXPECT_FALSE(course.Collision().grid);
  EXPECT_EQ(course.SurfaceKindOfGroup(0), SURFACE_NONE);
}

}  // namespace
}  // namespace wz::game
