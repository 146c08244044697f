#include "tools/shotpath/shot_hole.h"

#include <filesystem>

#include "engine/assets/asset_paths.h"
#include "engine/scene/hole_scene.h"
#include "engine/scene/scene_render.h"
#include "engine/scene/scene_textures.h"
#include "game/records/hole_record.h"
#include "game/state/model_course.h"
#include "platform/base/files.h"
#include "platform/base/install_paths.h"

namespace wz::tools {

namespace {

class LoadedShotHole final : public ShotHole {
 public:
  explicit LoadedShotHole(const std::string& install) : paths_(install), texels_(scene_) {}
  ~LoadedShotHole() override {
    course_.SetCourseModel(nullptr);
    FreeHoleModels(scene_);
  }

  std::string Load(int32_t club, int32_t hole);
  ShotFlight Fly(const ShotpathRequest& request) override;

 private:
  InstallPaths paths_;
  Device3D device_;
  HoleScene scene_;
  CameraState camera_;
  ModelCourse course_;
  SceneTexels texels_;
  HoleRecord record_;
  Vector3 green_point_;
};

std::string LoadedShotHole::Load(int32_t club, int32_t hole) {
  std::string where = "club ";
  where.append(std::to_string(club)).append(" hole ").append(std::to_string(hole));
  where.append(" of ").append(paths_.Root().string());
  const auto hole_file = paths_.Resolve(MakeHolePath(club, hole, "Hole.ini"));
  const auto bytes = hole_file ? ReadFileBytes(*hole_file, kMaxHoleFileBytes) : std::nullopt;
  if (!bytes) return where + ": its Hole.ini is missing or cannot be read";
  const HoleParseResult parsed = ParseHoleRecord(*bytes);
  if (parsed.error != HoleFileError::kNone) return where + ": its Hole.ini is damaged";
  record_ = parsed.record;

  if (wz::LoadHoleModels(scene_, device_, paths_, club, hole, camera_) != 0) {
    return where + ": its HoleData.qlx or the ball models (Image/Ball.qlx, Image/SBall.qlx) are "
                   "missing or damaged";
  }
  course_.SetCourseModel(scene_.course_model.get());
  course_.Build();
  green_point_ = {record_.green_x, 0.0f, record_.green_z};
  course_.DropToTerrain(green_point_);
  return {};
}

ShotFlight LoadedShotHole::Fly(const ShotpathRequest& request) {
  FlightInputs inputs;
  inputs.shot = request.shot;
  inputs.shot_spare_byte = request.shot_spare_byte;
  inputs.pin = request.pin.value_or(green_point_);
  inputs.game_level = request.game_level;
  inputs.strokes = request.strokes;
  inputs.par = request.par.value_or(record_.par);

  camera_.ball = request.camera_ball.value_or(request.shot.ball);
  camera_.aim = request.camera_aim.value_or(request.shot.aim_point);
  FaceBillboards(scene_, camera_, course_.Collision(), inputs.pin);
  // No device view: the screen positions of the points are not part of the path.
  CollisionFlightCourse course(course_.Collision(), *scene_.course_model, texels_);
  return SimulateFlight(inputs, course);
}

}  // namespace

Result<std::unique_ptr<ShotHole>> LoadShotHole(const std::string& install, int32_t club,
                                               int32_t hole) {
  using Loaded = Result<std::unique_ptr<ShotHole>>;
  std::error_code error;
  if (!std::filesystem::is_directory(install, error)) {
    std::string failure = "the install folder ";
    return Loaded::Failure(failure.append(install).append(" does not exist"));
  }
  auto loaded = std::make_unique<LoadedShotHole>(install);
  if (const std::string failure = loaded->Load(club, hole); !failure.empty()) {
    return Loaded::Failure(failure);
  }
  return std::unique_ptr<ShotHole>(std::move(loaded));
}

Result<std::string> RunShotpath(const ShotpathRequest& request) {
  Result<std::unique_ptr<ShotHole>> hole = LoadShotHole(request.install, request.club, request.hole);
  if (!hole) return Result<std::string>::Failure(hole.Error());
  return FormatShotpath(hole.Value()->Fly(request));
}

}  // namespace wz::tools
