#include "game/shell/hole_models.h"

#include "engine/assets/asset_paths.h"

namespace wz {

FileHoleModels::~FileHoleModels() { FreeHoleModels(); }

bool FileHoleModels::LoadHoleModels(int32_t club_code, int32_t hole) {
  FreeHoleModels();
  const auto path = files_.Resolve(MakeHolePath(club_code, hole, "HoleData.qlx"));
  if (!path || !ReadModelFile(*path, model_)) return false;
  course_.SetCourseModel(model_.get());
  flight_ = std::make_unique<CollisionFlightCourse>(course_.Collision(), *model_, texels_);
  return true;
}

void FileHoleModels::FreeHoleModels() {
  flight_.reset();
  course_.SetCourseModel(nullptr);
  model_.reset();
}

}  // namespace wz
