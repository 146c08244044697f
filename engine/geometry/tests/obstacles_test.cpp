#include "engine/geometry/obstacles.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/files/image_writer.h"
#include "engine/geometry/fixtures/course_builder.h"
#include "engine/geometry/terrain_queries.h"

namespace wz {
namespace {

// A 4 x 4 keyed picture: left half transparent, right half opaque.
MemoryTexture HalfOpaqueTexture() {
  constexpr uint8_t kKey = 0;
  const std::vector<PaletteEntry> palette = {{0, 0, 0, 0}, {40, 160, 40, 0}};
  const std::vector<uint8_t> pixels = {0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1};
  PaletteImage image = *MakePaletteImage(4, 4, kKey, palette, pixels);
  EXPECT_EQ(DecodeImage(image), kImageOk);
  return TextureFromImage(image);
}

class ObstaclesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const uint16_t textured = AddMaterial(course_, "T001tree.bmp");
    const uint16_t plain = AddMaterial(course_, "Tree.bmp");  // no texture served
    AddGroundPatch(course_, "FWY", -50, 0, 50, 100, 10, [](double, double) { return 2.0; });
    tree_ = AddTreeQuad(course_, "RST01E", 0, 50, 0, 8, 12, textured);
    standing_ = AddTreeQuad(course_, "SST02", 20, 50, 1, 6, 9, textured);
    solid_ = AddTreeQuad(course_, "RST03", -20, 50, 0, 6, 9, kNoMaterial);
    untextured_ = AddTreeQuad(course_, "SST04", -40, 50, 0, 6, 9, plain);
    floating_ = AddTreeQuad(course_, "RST05", 150, 50, 3, 6, 9, textured);  // no ground below
    texels_.Set(textured, HalfOpaqueTexture());
    ASSERT_TRUE(BuildTerrainGrid(collision_, course_));
    ASSERT_TRUE(BuildObstacles(collision_, course_));
  }

  bool Hit(const Vector3& from, const Vector3& to) {
    return TestObstacleHit(collision_, course_, texels_, from, to, hit_, normal_, letter_);
  }

  MeshModel course_;
  CourseCollision collision_;
  MemoryTexels texels_;
  uint16_t tree_ = 0;
  uint16_t standing_ = 0;
  uint16_t solid_ = 0;
  uint16_t untextured_ = 0;
  uint16_t floating_ = 0;
  Vector3 hit_;
  Vector3 normal_;
  char letter_ = 0;
};

TEST_F(ObstaclesTest, TurningTreesAreLiftedOntoTheCourse) {
  ASSERT_EQ(collision_.obstacle_bounds.size(), course_.groups.size());
  const ObstacleBounds& b = collision_.obstacle_bounds[tree_];
  EXPECT_EQ(collision_.obstacle_centres[tree_], Vector3(0.0f, 2.0f, 50.0f));
  EXPECT_EQ(b.min_corner, Vector3(-4.0f, 2.0f, 50.0f));
  EXPECT_EQ(b.max_corner, Vector3(4.0f, 14.0f, 50.0f));
  EXPECT_EQ(b.radius, 4.0f);
  EXPECT_EQ(b.letter, 'E');
  EXPECT_EQ(course_.groups[tree_].vertices[0].position, Vector3(-4.0f, 14.0f, 50.0f));
  EXPECT_EQ(course_.groups[tree_].vertices[3].position, Vector3(4.0f, 2.0f, 50.0f));
  // The lifted, unturned vertices are kept for turning by an absolute heading.
  EXPECT_EQ(collision_.unturned_tree_vertices[tree_], course_.groups[tree_].vertices);
  EXPECT_TRUE(collision_.unturned_tree_vertices[standing_].empty());
  EXPECT_TRUE(collision_.unturned_tree_vertices[0].empty());
}

TEST_F(ObstaclesTest, StandingTreesAndTreesWithoutGroundStayWhereTheyAre) {
  EXPECT_EQ(collision_.obstacle_centres[standing_], Vector3(20.0f, 1.0f, 50.0f));
  EXPECT_EQ(collision_.obstacle_bounds[standing_].min_corner, Vector3(17.0f, 1.0f, 50.0f));
  EXPECT_EQ(collision_.obstacle_bounds[standing_].max_corner, Vector3(23.0f, 10.0f, 50.0f));
  EXPECT_EQ(collision_.obstacle_bounds[standing_].letter, '2');
  EXPECT_EQ(collision_.obstacle_centres[floating_], Vector3(150.0f, 3.0f, 50.0f));
  EXPECT_EQ(course_.groups[floating_].vertices[2].position.y, 3.0f);
}

TEST_F(ObstaclesTest, OpaqueTexelsStrikeAndTransparentOnesPass) {
  ASSERT_TRUE(Hit(Vector3(2.0f, 8.0f, 47.0f), Vector3(2.0f, 8.0f, 53.0f)));
  EXPECT_EQ(hit_, Vector3(2.0f, 8.0f, 50.0f));
  EXPECT_EQ(letter_, 'E');
  EXPECT_EQ(normal_, Vector3(0.0f, 0.0f, -1.0f));
  EXPECT_FALSE(Hit(Vector3(-2.0f, 8.0f, 47.0f), Vector3(-2.0f, 8.0f, 53.0f)));
}

TEST_F(ObstaclesTest, OnlyTheStartPointAndTheEndHeightsSelectATree) {
  // The start lies outside the radius: the tree is never struck, though the segment crosses it.
  EXPECT_FALSE(Hit(Vector3(2.0f, 8.0f, 40.0f), Vector3(2.0f, 8.0f, 55.0f)));
  // Both ends above or below the tree's heights.
  EXPECT_FALSE(Hit(Vector3(2.0f, 30.0f, 47.0f), Vector3(2.0f, -1.0f, 53.0f)));
  // One end within them suffices.
  EXPECT_TRUE(Hit(Vector3(2.0f, 20.0f, 48.0f), Vector3(2.0f, 6.0f, 53.0f)));
}

TEST_F(ObstaclesTest, TreesWithoutATextureAreSolid) {
  ASSERT_TRUE(Hit(Vector3(-21.0f, 5.0f, 48.0f), Vector3(-21.0f, 5.0f, 52.0f)));
  EXPECT_EQ(letter_, '3');
  ASSERT_TRUE(Hit(Vector3(-41.0f, 5.0f, 48.0f), Vector3(-41.0f, 5.0f, 52.0f)));
  EXPECT_EQ(letter_, '4');
}

TEST_F(ObstaclesTest, FreedRecordsStrikeNothing) {
  FreeObstacles(collision_);
  EXPECT_TRUE(collision_.obstacle_bounds.empty());
  EXPECT_FALSE(Hit(Vector3(2.0f, 8.0f, 47.0f), Vector3(2.0f, 8.0f, 53.0f)));
}

TEST(StandingTreeTest, ATreeInAPlaneOfConstantXIsStruck) {
  // Seen from above the tree's triangles are a segment of the line x = 30.
  MeshModel course;
  ModelGroup tree;
  tree.name = MakeModelName("SST7");
  tree.material = kNoMaterial;
  const Vector3 facing(-1.0f, 0.0f, 0.0f);
  tree.vertices = {{{30.0f, 11.0f, 46.0f}, facing, 0.0f, 0.0f},
                   {{30.0f, 11.0f, 54.0f}, facing, 1.0f, 0.0f},
                   {{30.0f, 2.0f, 46.0f}, facing, 0.0f, 1.0f},
                   {{30.0f, 2.0f, 54.0f}, facing, 1.0f, 1.0f}};
  tree.indices = {0, 1, 2, 2, 1, 3};
  course.groups.push_back(tree);
  CourseCollision collision;
  ASSERT_TRUE(BuildTerrainGrid(collision, course));
  ASSERT_TRUE(BuildObstacles(collision, course));
  MemoryTexels texels;
  Vector3 hit;
  Vector3 normal;
  char letter = 0;
  ASSERT_TRUE(TestObstacleHit(collision, course, texels, Vector3(27.0f, 6.0f, 50.0f),
                              Vector3(33.0f, 6.0f, 50.0f), hit, normal, letter));
  EXPECT_EQ(hit, Vector3(30.0f, 6.0f, 50.0f));
  EXPECT_EQ(letter, '7');
  // Beside the tree's ends the ball passes.
  EXPECT_FALSE(TestObstacleHit(collision, course, texels, Vector3(27.0f, 6.0f, 55.0f),
                               Vector3(33.0f, 6.0f, 55.0f), hit, normal, letter));
}

TEST(TexelCoordinatesTest, AFlatTreeTriangleReadsADefinedRow) {
  // A tree triangle lying flat: its corners share one y, so the v edge has no height. v is then
  // 0 (the first row), never the quotient of a division by zero.
  MeshModel course;
  const uint16_t material = AddMaterial(course, "T001.bmp");
  ModelGroup tree;
  tree.name = MakeModelName("SST");
  tree.material = material;
  tree.vertices = {{{10.0f, 5.0f, 10.0f}, {}, 0.0f, 0.0f},
                   {{14.0f, 5.0f, 10.0f}, {}, 1.0f, 0.0f},
                   {{10.0f, 5.0f, 14.0f}, {}, 0.0f, 1.0f}};
  tree.indices = {0, 1, 2};
  course.groups.push_back(tree);
  CourseCollision collision;
  ASSERT_TRUE(BuildTerrainGrid(collision, course));
  ASSERT_TRUE(BuildObstacles(collision, course));
  Vector3 hit;
  Vector3 normal;
  char letter = 0;
  const Vector3 from(11.0f, 5.0f, 11.0f);
  const Vector3 to(11.0f, 2.0f, 11.0f);
  for (const bool first_row_opaque : {true, false}) {
    MemoryTexture texture{4, 4, std::vector<uint16_t>(16, 0x8000), 0x8000};
    for (int x = 0; x < 4; ++x) texture.texels[x] = first_row_opaque ? 0x8000 : 0;
    for (int i = 4; i < 16; ++i) texture.texels[i] = first_row_opaque ? 0 : 0x8000;
    MemoryTexels texels;
    texels.Set(material, texture);
    EXPECT_EQ(TestObstacleHit(collision, course, texels, from, to, hit, normal, letter),
              first_row_opaque);
  }
}

}  // namespace
}  // namespace wz
