#include "engine/scene/scene_render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/geometry/fixtures/course_builder.h"
#include "engine/geometry/obstacles.h"
#include "engine/geometry/terrain_queries.h"

namespace wz {
namespace {

class BillboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto model = std::make_unique<MeshModel>();
    AddGroundPatch(*model, "FWY", -50, -50, 50, 50, 10, [](double, double) { return 2.0; });
    const uint16_t material = AddMaterial(*model, "T001.bmp");
    turning_ = AddTreeQuad(*model, "RST1", 20, 10, 0, 4, 8, material);
    standing_ = AddTreeQuad(*model, "SST1", -20, 10, 2, 4, 8, material);
    scene_.course_model = std::move(model);
    ASSERT_TRUE(BuildTerrainGrid(collision_, *scene_.course_model));
    ASSERT_TRUE(BuildObstacles(collision_, *scene_.course_model));
    scene_.flag_quad = {ModelVertex{{-1.5f, 3, 0}, {0, 0, -1}, 0, 0}, ModelVertex{{1.5f, 3, 0}, {0, 0, -1}, 1, 0},
                        ModelVertex{{-1.5f, 0, 0}, {0, 0, -1}, 0, 1}, ModelVertex{{1.5f, 0, 0}, {0, 0, -1}, 1, 1}};
  }

  // The tree as turned straight from its unturned vertices to heading h.
  std::vector<ModelVertex> TurnedTree(float h) const {
    std::vector<ModelVertex> v = collision_.unturned_tree_vertices[turning_];
    const Vector3 c = collision_.obstacle_centres[turning_];
    OffsetVertices(v, -c.x, -c.y, -c.z);
    RotateVerticesY(v, h);
    OffsetVertices(v, c.x, c.y, c.z);
    return v;
  }
  const std::vector<ModelVertex>& Tree() const { return scene_.course_model->groups[turning_].vertices; }

  HoleScene scene_;
  CourseCollision collision_;
  uint16_t turning_ = 0;
  uint16_t standing_ = 0;
};

TEST_F(BillboardTest, TreesTurnFromTheirUnturnedVerticesByTheAbsoluteHeading) {
  const std::vector<ModelVertex> standing = scene_.course_model->groups[standing_].vertices;
  const CameraState diagonal{{0, 2, 0}, {10, 2, 10}};
  const CameraState ahead{{0, 2, 0}, {3, 2, 40}};
  FaceBillboards(scene_, diagonal, collision_, {0, 2, 30});
  FaceBillboards(scene_, ahead, collision_, {0, 2, 30});
  float h = 0.0f;
  ASSERT_TRUE(CameraHeading(ahead, h));
  EXPECT_EQ(scene_.billboard_heading, h);
  // The same vertices as one turn from the unturned tree, whatever came before.
  EXPECT_EQ(Tree(), TurnedTree(h));
  FaceBillboards(scene_, ahead, collision_, {0, 2, 30});
  EXPECT_EQ(Tree(), TurnedTree(h));
  EXPECT_EQ(scene_.course_model->groups[standing_].vertices, standing);
  // The flag stands at the pin facing the camera.
  EXPECT_FLOAT_EQ(scene_.flag_quad_turned[2].position.y, 2.0f);
  const Vector3 middle = (scene_.flag_quad_turned[2].position + scene_.flag_quad_turned[3].position) * 0.5f;
  EXPECT_NEAR(middle.x, 0.0f, 1e-5);
  EXPECT_NEAR(middle.z, 30.0f, 1e-5);
}

// A game that turned its trees to another heading and back to heading 0 holds the vertices of a
// game that loaded the hole and never turned them, on a tree whose centre and lifted heights do
// not survive being taken off and put back in single precision.
TEST(BillboardHeadingTest, TurningBackToHeadingZeroGivesTheFreshlyLoadedTree) {
  auto model = std::make_unique<MeshModel>();
  AddGroundPatch(*model, "FWY", -50, -50, 50, 50, 10,
                 [](double x, double z) { return 2.0 + 0.0137 * x + 0.0291 * z; });
  const uint16_t material = AddMaterial(*model, "T001.bmp");
  const uint16_t tree = AddTreeQuad(*model, "RST1", 20.3f, 10.7f, 0.1f, 4.3f, 8.9f, material);
  HoleScene scene;
  scene.course_model = std::move(model);
  CourseCollision collision;
  ASSERT_TRUE(BuildTerrainGrid(collision, *scene.course_model));
  ASSERT_TRUE(BuildObstacles(collision, *scene.course_model));
  const std::vector<ModelVertex> fresh = scene.course_model->groups[tree].vertices;

  const CameraState diagonal{{0, 2, 0}, {10, 2, 10}};
  const CameraState ahead{{0, 2, 0}, {0, 2, 40}};
  float h = 1.0f;
  ASSERT_TRUE(CameraHeading(ahead, h));
  ASSERT_EQ(h, 0.0f);
  FaceBillboards(scene, diagonal, collision, {0, 2, 30});
  ASSERT_NE(scene.course_model->groups[tree].vertices, fresh);
  FaceBillboards(scene, ahead, collision, {0, 2, 30});
  EXPECT_EQ(scene.course_model->groups[tree].vertices, fresh);
}

TEST_F(BillboardTest, AnAimOnTheBallKeepsTheHeadingAndSpreadsNoNaN) {
  FaceBillboards(scene_, {{0, 2, 0}, {10, 2, 10}}, collision_, {0, 2, 30});
  const std::vector<ModelVertex> before = Tree();
  FaceBillboards(scene_, {{5, 2, 5}, {5, 9, 5}}, collision_, {0, 2, 30});
  EXPECT_EQ(Tree(), before);
  for (const ModelVertex& v : scene_.flag_quad_turned) EXPECT_TRUE(std::isfinite(v.position.x));
}

TEST(CameraHeadingTest, HeadingsAlongTheAxes) {
  struct Case {
    Vector3 aim;
    float heading;
  };
  for (const Case& c : {Case{{0, 0, 5}, 0.0f}, Case{{5, 0, 0}, 0.0f},
                        Case{{-5, 0, 0}, std::numbers::pi_v<float>},
                        Case{{5, 3, 5}, std::numbers::pi_v<float> / 4}}) {
    float h = -1.0f;
    ASSERT_TRUE(CameraHeading({{0, 0, 0}, c.aim}, h));
    EXPECT_FLOAT_EQ(h, c.heading) << c.aim.x << "," << c.aim.z;
  }
  float h = 0.0f;
  EXPECT_FALSE(CameraHeading({{1, 0, 1}, {1, 5, 1}}, h));
}

TEST_F(BillboardTest, TreesNearTheMainCameraAreLeftOut) {
  // The eye stands 8 yards behind the ball: tree centres are at (20, 10) and (-20, 10).
  EXPECT_FALSE(IsTreeClearOfCamera({{20, 0, 15}, {20, 0, 30}}, collision_, turning_));  // eye at z 7
  EXPECT_TRUE(IsTreeClearOfCamera({{20, 0, 30}, {20, 0, 40}}, collision_, turning_));   // eye at z 22
  EXPECT_TRUE(IsTreeClearOfCamera({{20, 0, 15}, {20, 0, 30}}, collision_, standing_));
}

TEST(AlphaModeTest, AlphaModeSetsTestAndBlendTogether) {
  Device3D device;
  SetAlphaMode(device, true);
  EXPECT_EQ(device.GetRenderState(RenderState::kAlphaBlendEnable), 1u);
  EXPECT_EQ(device.GetRenderState(RenderState::kAlphaTestEnable), 1u);
  EXPECT_EQ(device.GetRenderState(RenderState::kAlphaRef), 8u);
  EXPECT_EQ(device.GetRenderState(RenderState::kAlphaFunc), static_cast<uint32_t>(CompareFunc::kGreaterEqual));
  EXPECT_EQ(device.GetRenderState(RenderState::kSrcBlend), static_cast<uint32_t>(BlendFactor::kSrcAlpha));
  SetAlphaMode(device, false);
  EXPECT_EQ(device.GetRenderState(RenderState::kAlphaBlendEnable), 0u);
  EXPECT_EQ(device.GetRenderState(RenderState::kAlphaTestEnable), 0u);
  SetTextureFiltering(device, true);
  EXPECT_EQ(device.GetTextureStageState(TextureStageState::kMinFilter), static_cast<uint32_t>(TextureFilter::kLinear));
  EXPECT_EQ(device.GetTextureStageState(TextureStageState::kMagFilter), static_cast<uint32_t>(TextureFilter::kLinear));
}

}  // namespace
}  // namespace wz
