#include "game/shell/hole_models.h"

#include "engine/assets/asset_paths.h"

namespace wz::game {

FileHoleModels::~FileHoleModels() { FreeHoleModels(); }

bool FileHoleModels::LoadHoleModels(int32_t club_code, int32_t hole) {
  FreeHoleModels();
  const std::string name = MakeHolePath(club_code, hole, "HoleData.qlx");
  const auto path = files_.Resolve(name);
  if (!path || !ReadModelFile(*path, model_)) {
    failure_ = ShownInstallName(name) + (path ? ": damaged or not a model" : ": not found");
    return false;
  }
  course_.SetCourseModel(model_.get());
  flight_ = std::make_unique<CollisionFlightCourse>(course_.Collision(), *model_, texels_);
  return true;
}

void FileHoleModels::FreeHoleModels() {
  flight_.reset();
  course_.SetCourseModel(nullptr);
  model_.reset();
}

}  // namespace wz::game
