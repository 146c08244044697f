#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/files/mesh_model.h"
#include "engine/scene/camera.h"
#include "engine/math/model_vertex.h"
#include "platform/base/install_paths.h"
#include "platform/display/device3d/device3d.h"

namespace wz {

inline constexpr size_t kNumberedTextureCount = 1000;
inline constexpr size_t kFlagFromGreenTexture = 997;  // Nature\T997.qli
inline constexpr size_t kFlagTexture = 998;           // Nature\T998.qli
inline constexpr size_t kPlayerColourCount = 4;

// The sky picture of the main view, read at its first draw and kept ready to draw, so that a
// view neither reads a file nor converts a colour: picture `number` (-1: none read yet) in the
// pixel format of the surface it is drawn on, with the stretches of each row that are not the
// picture's key colour. No pixels when the picture could not be read.
struct SkyPicture {
  struct Run {
    uint32_t row = 0;
    uint32_t first = 0;
    uint32_t count = 0;
  };
  int32_t number = -1;
  std::optional<Surface> pixels;
  std::vector<Run> runs;
};

// The 3D scene of the current hole: its models, their device materials and textures, the flag
// picture at the pin and the work copy a ball is drawn from. Replaced per hole.
struct HoleScene {
  int32_t course = 0;
  int32_t hole = 0;
  std::unique_ptr<MeshModel> course_model;
  std::unique_ptr<MeshModel> ball_model;        // its first group is drawn
  std::unique_ptr<MeshModel> small_ball_model;  // as many vertices as the ball model
  std::vector<DeviceMaterial> course_materials;                // one per course material
  std::vector<std::unique_ptr<Texture3D>> material_textures;   // one per course material, or none
  std::array<std::unique_ptr<Texture3D>, kNumberedTextureCount> numbered_textures;
  // Pictures a material or the flag names that could not be made into textures by the last
  // SetupScene; those surfaces draw untextured.
  std::vector<std::string> unreadable_textures;
  std::array<DeviceMaterial, kPlayerColourCount> player_materials{};
  std::array<ModelVertex, 4> flag_quad{};
  std::array<uint16_t, 6> flag_indices{};
  std::array<ModelVertex, 4> flag_quad_turned{};
  std::vector<ModelVertex> ball_vertices;  // a ball model's vertices moved to one ball
  float billboard_heading = 0.0f;          // heading the "RST" groups are turned to
  std::vector<DeviceVertex> draw_buffer;   // vertices handed to the device, reused
  SkyPicture sky;
};

// Results of LoadHoleModels besides 0.
inline constexpr int32_t kSceneErrCourseModel = -1;     // HoleData.qlx missing or unreadable
inline constexpr int32_t kSceneErrBallModel = -2;       // Ball.qlx missing, unreadable or empty
inline constexpr int32_t kSceneErrSmallBallModel = -3;  // SBall.qlx missing, unreadable or empty
inline constexpr int32_t kSceneErrBallModelsDiffer = -4;  // the two balls' vertex counts differ

// Reads the course model of (course, hole) and both ball models, makes the device materials and
// textures (SetupScene) and the flag and player materials, sets the default material and puts
// the main camera on `camera`. On a failure the scene is left empty and the game ends the hole
// load with an error.
int32_t LoadHoleModels(HoleScene& scene, Device3D& device, const InstallPaths& paths,
                       int32_t course, int32_t hole, const CameraState& camera);

// Makes the textures of the course materials and the flag pictures, sets the fixed render and
// texture-stage states and gives the model's lights to the device. Called by LoadHoleModels and
// again after the display was re-created.
void SetupScene(HoleScene& scene, Device3D& device, const InstallPaths& paths);

// Releases every texture of the scene (they belong to the device).
void ReleaseTextures(HoleScene& scene);

// Releases textures and models; a second call frees nothing. Returns 0.
int32_t FreeHoleModels(HoleScene& scene);

// The device material of a course material: colours and power from the file, no emission.
DeviceMaterial MakeCourseMaterial(const ModelMaterial& material);

// Copies model vertices into the scene's draw buffer and draws them as a triangle list.
int32_t DrawModelVertices(HoleScene& scene, Device3D& device,
                          std::span<const ModelVertex> vertices, std::span<const uint16_t> indices);

}  // namespace wz
