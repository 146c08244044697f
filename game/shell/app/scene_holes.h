#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/device_view.h"
#include "engine/scene/hole_scene.h"
#include "engine/scene/scene_textures.h"
#include "engine/views/view_inputs.h"
#include "game/flight/flight_course.h"
#include "game/shell/shell_services.h"
#include "game/state/model_course.h"

namespace wz::game {

// The hole's 3D scene: its models, textures and cameras on the game's 3D device. The course model
// also serves the terrain queries, and the flight reads the trees' real textures and the screen
// through the device.
class SceneHoles final : public HoleModels {
 public:
  SceneHoles(Device3D& device, const InstallPaths& files, ModelCourse& course)
      : device_(device), files_(files), course_(course), texels_(scene_), view_(device) {}
  ~SceneHoles() override;

  bool LoadHoleModels(int32_t club_code, int32_t hole) override;
  std::string LoadFailure() const override { return failure_; }
  // Pictures of the loaded hole that could not be made into textures, each named once per run.
  std::vector<std::string> TakeNewUnreadableTextures();
  void FreeHoleModels() override;
  FlightCourse& Flight() override;

  bool Loaded() const { return scene_.course_model != nullptr; }
  HoleScene& Scene() { return scene_; }
  CameraState& Camera() { return camera_; }
  const CourseCollision& Course() const { return course_.Collision(); }
  DeviceView& View() { return view_; }

 private:
  Device3D& device_;
  const InstallPaths& files_;
  ModelCourse& course_;
  HoleScene scene_;
  CameraState camera_;
  SceneTexels texels_;
  DeviceView view_;
  std::optional<CollisionFlightCourse> flight_;
  std::string failure_;
  std::set<std::string> reported_textures_;
};

}  // namespace wz::game
