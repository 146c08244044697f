#include "scene_holes.h"

namespace wz {

SceneHoles::~SceneHoles() { FreeHoleModels(); }

bool SceneHoles::LoadHoleModels(int32_t club_code, int32_t hole) {
  FreeHoleModels();
  if (wz::LoadHoleModels(scene_, device_, files_, club_code, hole, camera_) != 0) return false;
  course_.SetCourseModel(scene_.course_model.get());
  return true;
}

void SceneHoles::FreeHoleModels() {
  flight_.reset();
  course_.SetCourseModel(nullptr);
  wz::FreeHoleModels(scene_);
}

FlightCourse& SceneHoles::Flight() {
  // The screen positions of a path follow the camera of the shot being computed.
  flight_.emplace(course_.Collision(), *scene_.course_model, texels_, &view_, camera_.ball);
  return *flight_;
}

}  // namespace wz
