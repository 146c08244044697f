#pragma once

#include "engine/files/mesh_model.h"
#include "engine/geometry/course_collision.h"
#include "game/state/game_services.h"

namespace wz::game {

// The terrain queries over the course model of the loaded hole. The hole scene hands over its
// course model; the grid and the obstacle records built from it live here until the next hole.
class ModelCourse final : public CourseTerrain {
 public:
  // The model stays owned by the scene; nullptr when no hole is loaded. The collision data refer to
  // the model's groups, so they are freed whenever the model changes.
  void SetCourseModel(MeshModel* model);

  void Build() override;
  void Free() override;
  bool QueryTerrain(Vector3& point, Vector3& normal, uint16_t& group) override;
  bool DropToTerrain(Vector3& point) override;
  SurfaceKind SurfaceKindOfGroup(uint16_t group) const override;

  const CourseCollision& Collision() const { return collision_; }
  const MeshModel* Model() const { return model_; }

 private:
  MeshModel* model_ = nullptr;
  CourseCollision collision_;
};

}  // namespace wz::game
