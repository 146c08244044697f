#include "engine/scene/hole_scene.h"

#include <gtest/gtest.h>

#include <fstream>

#include <cstdlib>
#include <filesystem>

#include "engine/files/model_writer.h"
#include "engine/geometry/obstacles.h"
#include "engine/geometry/surface_kind.h"
#include "engine/geometry/terrain_queries.h"
#include "engine/scene/fixtures/hole_install.h"
#include "engine/scene/scene_textures.h"
#include "test_support/temp_folder.h"

namespace wz {
namespace {

class HoleSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HoleInstallOptions options;
    options.club = 3;
    options.hole = 7;
    options.cell = 16.0f;
    options.tree_count = 4;
    ASSERT_TRUE(WriteHoleInstall(root_, options, layout_));
    target_ = Surface::Create(64, 48, PixelFormat::kRgb565);
    device_.SetRenderTarget(&*target_, nullptr);
  }

  const test::TempFolder folder_{"hole_scene"};
  const std::filesystem::path root_ = folder_.Path();
  HoleInstallLayout layout_;
  std::optional<Surface> target_;
  Device3D device_;
  HoleScene scene_;
};

TEST_F(HoleSceneTest, LoadsModelsMaterialsTexturesAndLights) {
  const InstallPaths paths(root_);
  ASSERT_EQ(LoadHoleModels(scene_, device_, paths, 3, 7, {{0, 5, 0}, {0, 5, 100}}), 0);
  ASSERT_TRUE(scene_.course_model && scene_.ball_model && scene_.small_ball_model);
  const size_t materials = scene_.course_model->materials.size();
  EXPECT_EQ(scene_.course_materials.size(), materials);
  ASSERT_EQ(scene_.material_textures.size(), materials);
  for (size_t i = 0; i < materials; ++i) {
    EXPECT_NE(scene_.material_textures[i], nullptr) << i;
    EXPECT_EQ(scene_.course_materials[i].emissive, DeviceColour{});
  }
  EXPECT_NE(scene_.numbered_textures[kFlagTexture], nullptr);
  EXPECT_NE(scene_.numbered_textures[kFlagFromGreenTexture], nullptr);
  EXPECT_TRUE(scene_.unreadable_textures.empty());
  EXPECT_EQ(scene_.ball_vertices.size(), scene_.ball_model->groups[0].vertices.size());
  EXPECT_EQ(scene_.player_materials[2].diffuse, (DeviceColour{0.9f, 0.9f, 0.9f, 0.0f}));
  EXPECT_EQ(device_.Material().diffuse, (DeviceColour{1.0f, 1.0f, 1.0f, 0.0f}));
  EXPECT_EQ(device_.GetRenderState(RenderState::kDitherEnable), 1u);
  EXPECT_EQ(device_.GetTextureStageState(TextureStageState::kColorArg2),
            static_cast<uint32_t>(TextureArg::kDiffuse));
  EXPECT_EQ(scene_.flag_quad[3].position, Vector3(1.5f, 0.0f, 0.0f));
  // The main camera is set: its projection gives w = z + 1.
  EXPECT_EQ(device_.Transform(TransformKind::kProjection).m[2][3], 1.0f);
  EXPECT_EQ(device_.Transform(TransformKind::kProjection).m[3][3], 1.0f);

  EXPECT_EQ(FreeHoleModels(scene_), 0);
  EXPECT_FALSE(scene_.course_model || scene_.ball_model);
  EXPECT_TRUE(scene_.material_textures.empty());
  EXPECT_EQ(FreeHoleModels(scene_), 0);
}

TEST_F(HoleSceneTest, ADamagedPictureIsNamedAndTheHoleStillLoads) {
  std::ofstream(root_ / "Texture" / "gre.qli", std::ios::binary | std::ios::trunc) << "QLI?";
  const InstallPaths paths(root_);
  ASSERT_EQ(LoadHoleModels(scene_, device_, paths, 3, 7, CameraState{}), 0);
  EXPECT_EQ(scene_.unreadable_textures, std::vector<std::string>{"Texture\\gre.qli"});
}

TEST_F(HoleSceneTest, MissingOrUnusableModelsFailTheLoadAndLeaveNothing) {
  const InstallPaths paths(root_);
  EXPECT_EQ(LoadHoleModels(scene_, device_, paths, 3, 8, CameraState{}), kSceneErrCourseModel);
  EXPECT_FALSE(scene_.course_model);

  MeshModel empty_ball;
  ASSERT_TRUE(WriteModelFile(root_ / "Image" / "SBall.qlx", empty_ball));
  EXPECT_EQ(LoadHoleModels(scene_, device_, paths, 3, 7, CameraState{}), kSceneErrSmallBallModel);
  EXPECT_FALSE(scene_.course_model || scene_.ball_model);

  MeshModel other_ball;
  ModelGroup group;
  group.vertices.resize(3);
  group.indices = {0, 1, 2};
  other_ball.groups.push_back(group);
  ASSERT_TRUE(WriteModelFile(root_ / "Image" / "SBall.qlx", other_ball));
  EXPECT_EQ(LoadHoleModels(scene_, device_, paths, 3, 7, CameraState{}), kSceneErrBallModelsDiffer);

  std::filesystem::remove(root_ / "Image" / "Ball.qlx");
  EXPECT_EQ(LoadHoleModels(scene_, device_, paths, 3, 7, CameraState{}), kSceneErrBallModel);
  EXPECT_TRUE(scene_.ball_vertices.empty());
}

TEST_F(HoleSceneTest, AMissingPictureLeavesItsTextureEmpty) {
  std::filesystem::remove(root_ / "Texture" / "gre.qli");
  std::filesystem::remove(root_ / "Nature" / "T997.qli");
  const InstallPaths paths(root_);
  ASSERT_EQ(LoadHoleModels(scene_, device_, paths, 3, 7, CameraState{}), 0);
  size_t empty = 0;
  for (const auto& t : scene_.material_textures) empty += t ? 0 : 1;
  EXPECT_EQ(empty, 1u);
  EXPECT_EQ(scene_.numbered_textures[kFlagFromGreenTexture], nullptr);
  EXPECT_NE(scene_.numbered_textures[kFlagTexture], nullptr);
  EXPECT_EQ(scene_.unreadable_textures,
            (std::vector<std::string>{"Texture\\gre.qli", "Nature\\T997.qli"}));
  // After a display re-creation the textures are made again.
  ReleaseTextures(scene_);
  EXPECT_EQ(scene_.numbered_textures[kFlagTexture], nullptr);
  SetupScene(scene_, device_, paths);
  EXPECT_NE(scene_.numbered_textures[kFlagTexture], nullptr);
}

TEST_F(HoleSceneTest, TreesStopTheBallOnlyWhereTheirTextureIsOpaque) {
  const InstallPaths paths(root_);
  ASSERT_EQ(LoadHoleModels(scene_, device_, paths, 3, 7, CameraState{}), 0);
  CourseCollision collision;
  ASSERT_TRUE(BuildTerrainGrid(collision, *scene_.course_model));
  ASSERT_TRUE(BuildObstacles(collision, *scene_.course_model));
  size_t tree = 0;
  while (tree < scene_.course_model->groups.size() &&
         !IsTreeGroup(NameOf(scene_.course_model->groups[tree].name))) {
    ++tree;
  }
  ASSERT_LT(tree, scene_.course_model->groups.size());
  const ObstacleBounds& bounds = collision.obstacle_bounds[tree];
  const float z = scene_.course_model->groups[tree].vertices[0].position.z;
  const float cx = (bounds.min_corner.x + bounds.max_corner.x) / 2;
  const float height = bounds.max_corner.y - bounds.min_corner.y;
  SceneTexels texels(scene_);
  Vector3 hit, normal;
  char letter = 0;
  // Through the crown, in the middle of the picture: struck.
  const float crown_y = bounds.max_corner.y - 0.4f * height;
  EXPECT_TRUE(TestObstacleHit(collision, *scene_.course_model, texels, {cx, crown_y, z - 1},
                              {cx, crown_y, z + 1}, hit, normal, letter));
  EXPECT_NEAR(hit.z, z, 1e-3);
  // Through the picture's transparent top corner: the ball flies on.
  const float corner_x = bounds.min_corner.x + 0.2f;
  const float corner_y = bounds.max_corner.y - 0.2f;
  EXPECT_FALSE(TestObstacleHit(collision, *scene_.course_model, texels, {corner_x, corner_y, z - 1},
                               {corner_x, corner_y, z + 1}, hit, normal, letter));
}

TEST(SceneTexelsTest, ServesTheObstacleTestFromMaterialTextures) {
  Device3D device;
  HoleScene scene;
  scene.material_textures.resize(2);
  scene.material_textures[1] = device.CreateTexture(4, 4, PixelFormat::kArgb1555);
  scene.material_textures[1]->Edit().Fill(nullptr, 0x8123);
  SceneTexels texels(scene);
  EXPECT_EQ(texels.ReadMaterialTexel(0, 0.5f, 0.5f), std::nullopt);
  EXPECT_EQ(texels.ReadMaterialTexel(7, 0.5f, 0.5f), std::nullopt);
  const std::optional<TexelSample> sample = texels.ReadMaterialTexel(1, 0.5f, 0.5f);
  ASSERT_TRUE(sample.has_value());
  EXPECT_EQ(sample->value, 0x8123u);
  EXPECT_EQ(sample->alpha_mask, 0x8000u);
}

}  // namespace
}  // namespace wz
