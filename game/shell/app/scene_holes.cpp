#include "scene_holes.h"

#include "engine/assets/asset_paths.h"

namespace wz::game {

namespace {

std::string SceneLoadFailure(int32_t result, int32_t club_code, int32_t hole) {
  switch (result) {
    case kSceneErrCourseModel:
      return ShownInstallName(MakeHolePath(club_code, hole, "HoleData.qlx")) +
             ": not found, damaged or not a model";
    case kSceneErrBallModel: return "Image/Ball.qlx: not found, damaged or empty";
    case kSceneErrSmallBallModel: return "Image/SBall.qlx: not found, damaged or empty";
    case kSceneErrBallModelsDiffer:
      return "Image/Ball.qlx and Image/SBall.qlx: the two balls have different vertex counts";
    default: return "the hole's models could not be loaded";
  }
}

}  // namespace

SceneHoles::~SceneHoles() { FreeHoleModels(); }

bool SceneHoles::LoadHoleModels(int32_t club_code, int32_t hole) {
  FreeHoleModels();
  const int32_t result = wz::LoadHoleModels(scene_, device_, files_, club_code, hole, camera_);
  if (result != 0) {
    failure_ = SceneLoadFailure(result, club_code, hole);
    return false;
  }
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

std::vector<std::string> SceneHoles::TakeNewUnreadableTextures() {
  std::vector<std::string> named;
  for (const std::string& path : scene_.unreadable_textures) {
    if (reported_textures_.insert(path).second) named.push_back(ShownInstallName(path));
  }
  return named;
}

}  // namespace wz::game
