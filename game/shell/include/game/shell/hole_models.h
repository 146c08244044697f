#pragma once

#include <memory>

#include "engine/files/mesh_model.h"
#include "game/flight/flight_course.h"
#include "game/shell/shell_services.h"
#include "game/state/model_course.h"
#include "platform/base/install_paths.h"

namespace wz::game {

// The hole's course model read from its folder and handed to the terrain queries and the flight.
// Until the hole scene serves the course textures, trees are tested by their shapes alone.
class FileHoleModels final : public HoleModels {
 public:
  FileHoleModels(const InstallPaths& files, ModelCourse& course) : files_(files), course_(course) {}
  ~FileHoleModels() override;

  bool LoadHoleModels(int32_t club_code, int32_t hole) override;
  std::string LoadFailure() const override { return failure_; }
  void FreeHoleModels() override;
  FlightCourse& Flight() override { return *flight_; }

 private:
  class NoTexels final : public MaterialTexels {
   public:
    std::optional<TexelSample> ReadMaterialTexel(uint16_t, float, float) override {
      return std::nullopt;
    }
  };

  const InstallPaths& files_;
  ModelCourse& course_;
  std::unique_ptr<MeshModel> model_;
  NoTexels texels_;
  std::unique_ptr<CollisionFlightCourse> flight_;
  std::string failure_;
};

}  // namespace wz::game
