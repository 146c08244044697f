#include "game/state/model_course.h"

#include "engine/geometry/obstacles.h"
#include "engine/geometry/terrain_queries.h"

namespace wz::game {

void ModelCourse::SetCourseModel(MeshModel* model) {
  if (model != model_) Free();
  model_ = model;
}

void ModelCourse::Build() {
  Free();
  if (model_ == nullptr) return;
  BuildTerrainGrid(collision_, *model_);
  BuildObstacles(collision_, *model_);
}

void ModelCourse::Free() {
  FreeTerrainGrid(collision_);
  FreeObstacles(collision_);
}

bool ModelCourse::QueryTerrain(Vector3& point, Vector3& normal, uint16_t& group) {
  return model_ != nullptr && wz::QueryTerrain(collision_, *model_, point, normal, group);
}

bool ModelCourse::DropToTerrain(Vector3& point) {
  return model_ != nullptr && wz::DropToTerrain(collision_, *model_, point);
}

SurfaceKind ModelCourse::SurfaceKindOfGroup(uint16_t group) const {
  return model_ != nullptr ? wz::SurfaceKindOfGroup(*model_, group) : SURFACE_NONE;
}

}  // namespace wz::game
