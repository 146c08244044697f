#include "engine/geometry/terrain_queries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/geometry/fixtures/course_builder.h"

namespace wz {
namespace {

HeightField Flat(double y) {
  return [y](double, double) { return y; };
}

class TerrainQueriesTest : public ::testing::Test {
 protected:
  void Build() { ASSERT_TRUE(BuildTerrainGrid(collision_, course_)); }

  MeshModel course_;
  CourseCollision collision_;
};

TEST_F(TerrainQueriesTest, OnlyGroundGroupsEnterTheGrid) {
  AddTreeQuad(course_, "RST01", 5, 5, 0, 4, 6, kNoMaterial);
  AddGroundPatch(course_, "BAK_far", 0, 0, 10, 10, 10, Flat(3));
  AddGroundPatch(course_, "SST", 0, 0, 10, 10, 10, Flat(3));
  const uint16_t green = AddGroundPatch(course_, "GRE", 0, 0, 10, 10, 10, Flat(4));
  Build();
  const auto& cell = collision_.grid->cells[collision_.grid->CellIndex(20, 10)];
  ASSERT_EQ(cell.size(), 2u);
  EXPECT_EQ(cell[0].group, green);
  EXPECT_EQ(cell[1].group, green);
}

TEST_F(TerrainQueriesTest, IsOverTerrainAtTheGridBorders) {
  AddGroundPatch(course_, "FWY", -200, -100, -190, -90, 10, Flat(1));
  AddGroundPatch(course_, "FWY", 190, 690, 200, 700, 10, Flat(1));
  AddGroundPatch(course_, "FWY", 0, 0, 10, 10, 10, Flat(-3));
  Build();
  EXPECT_TRUE(IsOverTerrain(collision_, Vector3(-200.0f, 0.0f, -100.0f)));
  EXPECT_TRUE(IsOverTerrain(collision_, Vector3(199.99f, 0.0f, 699.99f)));
  EXPECT_FALSE(IsOverTerrain(collision_, Vector3(200.0f, 0.0f, 695.0f)));
  EXPECT_FALSE(IsOverTerrain(collision_, Vector3(195.0f, 0.0f, 700.0f)));
  EXPECT_FALSE(IsOverTerrain(collision_, Vector3(-195.0f, 0.0f, -85.0f)));  // empty cell
  EXPECT_FALSE(IsOverTerrain(collision_, Vector3(5.0f, 0.0f, 5.0f)));  // ground below y = 0
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(IsOverTerrain(collision_, Vector3(kNaN, 0.0f, -95.0f)));
  EXPECT_FALSE(IsOverTerrain(collision_, Vector3(-195.0f, 0.0f, kNaN)));
  EXPECT_FALSE(IsOverTerrain(collision_, Vector3(-1e30f, 0.0f, -1e30f)));
  FreeTerrainGrid(collision_);
  EXPECT_FALSE(IsOverTerrain(collision_, Vector3(-195.0f, 0.0f, -95.0f)));
}

TEST_F(TerrainQueriesTest, QueryOnAFlatGreen) {
  const uint16_t green = AddGroundPatch(course_, "GRE", 0, 0, 10, 10, 10, Flat(4));
  // Give every corner its own normal to see which one is taken.
  for (size_t i = 0; i < course_.groups[green].vertices.size(); ++i) {
    course_.groups[green].vertices[i].normal = Vector3(static_cast<float>(i), 1.0f, 0.0f);
  }
  Build();
  // Triangle (0,0) (10,0) (10,10): the point (9.5, 8) is farthest from corner (0, 0), vertex 0.
  Vector3 p(9.5f, 50.0f, 8.0f);
  Vector3 normal;
  uint16_t group = 99;
  ASSERT_TRUE(QueryTerrain(collision_, course_, p, normal, group));
  EXPECT_EQ(p, Vector3(9.5f, 4.0f, 8.0f));
  EXPECT_EQ(group, green);
  EXPECT_EQ(normal, Vector3(0.0f, 1.0f, 0.0f));
  // Triangle (0,0) (10,10) (0,10): the point (1, 8) is farthest from corner (10, 10), vertex 3.
  p = Vector3(1.0f, -7.0f, 8.0f);
  ASSERT_TRUE(QueryTerrain(collision_, course_, p, normal, group));
  EXPECT_EQ(p.y, 4.0f);
  EXPECT_EQ(normal, Vector3(3.0f, 1.0f, 0.0f));

  Vector3 dropped(5.0f, 0.0f, 2.0f);
  ASSERT_TRUE(DropToTerrain(collision_, course_, dropped));
  EXPECT_EQ(dropped.y, 4.0f);
}

TEST_F(TerrainQueriesTest, OverlappingGroundGivesTheEarlierGroup) {
  const uint16_t bunker = AddGroundPatch(course_, "BNK", 0, 0, 10, 10, 10, Flat(2));
  AddGroundPatch(course_, "FWY", 0, 0, 10, 10, 10, Flat(3));
  Build();
  Vector3 p(4.0f, 0.0f, 3.0f);
  Vector3 normal;
  uint16_t group = 99;
  ASSERT_TRUE(QueryTerrain(collision_, course_, p, normal, group));
  EXPECT_EQ(group, bunker);
  EXPECT_EQ(p.y, 2.0f);  // the first listed triangle, not the highest
}

TEST_F(TerrainQueriesTest, ABallExactlyOnAGridLineFindsTheGround) {
  // Squares aligned with the grid: the point lies on the shared edge x = 10 of two squares, the
  // left border of its cell, where only the edge of equal x can take it.
  const uint16_t fairway = AddGroundPatch(course_, "FWY", 0, 0, 30, 30, 10, Flat(2.5));
  Build();
  for (const Vector3 start : {Vector3(10.0f, 9.0f, 5.0f), Vector3(20.0f, 9.0f, 17.5f),
                              Vector3(10.0f, 9.0f, 10.0f), Vector3(15.0f, 9.0f, 20.0f)}) {
    Vector3 p = start;
    Vector3 normal;
    uint16_t group = 99;
    ASSERT_TRUE(QueryTerrain(collision_, course_, p, normal, group)) << start.x << " " << start.z;
    EXPECT_EQ(p.y, 2.5f);
    EXPECT_EQ(group, fairway);
  }
}

TEST_F(TerrainQueriesTest, QueryFindsNothingOutsideOrBelow) {
  AddGroundPatch(course_, "FWY", -200, -100, 200, 700, 50, Flat(1));
  AddGroundPatch(course_, "WTR", 0, 0, 10, 10, 10, Flat(-2));
  Build();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  for (const Vector3 start : {Vector3(200.0f, 5.0f, 5.0f), Vector3(5.0f, 5.0f, 700.0f),
                              Vector3(kNaN, 5.0f, 5.0f), Vector3(5.0f, 5.0f, kNaN),
                              Vector3(-3e38f, 5.0f, 3e38f)}) {
    Vector3 p = start;
    Vector3 normal;
    uint16_t group = 99;
    EXPECT_FALSE(QueryTerrain(collision_, course_, p, normal, group));
    EXPECT_EQ(group, 99);
  }
  // The fairway under the water's cell is still found; ground below y = 0 is not.
  Vector3 p(5.0f, 5.0f, 5.0f);
  EXPECT_TRUE(DropToTerrain(collision_, course_, p));
  EXPECT_EQ(p.y, 1.0f);
}

TEST_F(TerrainQueriesTest, TraceTerrainCases) {
  const uint16_t fairway = AddGroundPatch(course_, "FWY", -50, 0, 50, 100, 10,
                                          [](double, double z) { return 1.0 + 0.1 * z; });
  Build();
  Vector3 hit;
  Vector3 normal;
  uint16_t group = 99;
  const Vector3 a(3.0f, 20.0f, 20.0f);
  EXPECT_FALSE(TraceTerrain(collision_, course_, a, a, hit, normal, group));

  // A short drop straight through the slope: one step, from its start to its end.
  ASSERT_TRUE(TraceTerrain(collision_, course_, Vector3(3.0f, 5.0f, 20.0f),
                           Vector3(3.0f, 1.0f, 20.0f), hit, normal, group));
  EXPECT_EQ(group, fairway);
  EXPECT_EQ(hit.x, 3.0f);
  EXPECT_EQ(hit.z, 20.0f);
  EXPECT_NEAR(hit.y, 3.0f, 1e-5);
  // The face normal of the slope z -> y = 0.1 z, whichever way the triangle winds.
  EXPECT_NEAR(std::fabs(normal.y), 1.0 / std::sqrt(1.01), 1e-6);
  EXPECT_NEAR(std::fabs(normal.z), 0.1 / std::sqrt(1.01), 1e-6);

  // A long shot descending onto the slope, crossing many cells.
  ASSERT_TRUE(TraceTerrain(collision_, course_, Vector3(-40.0f, 30.0f, 5.0f),
                           Vector3(40.0f, 0.0f, 95.0f), hit, normal, group));
  EXPECT_NEAR(hit.y, 1.0 + 0.1 * hit.z, 1e-4);

  // Above every cell's maximum height, and entirely outside the grid.
  EXPECT_FALSE(TraceTerrain(collision_, course_, Vector3(-40.0f, 30.0f, 5.0f),
                            Vector3(40.0f, 25.0f, 95.0f), hit, normal, group));
  EXPECT_FALSE(TraceTerrain(collision_, course_, Vector3(-400.0f, 5.0f, 5.0f),
                            Vector3(-300.0f, -5.0f, 5.0f), hit, normal, group));
  // Far outside and not a number: refused without walking for ever.
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(TraceTerrain(collision_, course_, Vector3(kNaN, 5.0f, 5.0f),
                            Vector3(3.0f, 1.0f, 20.0f), hit, normal, group));
  EXPECT_FALSE(TraceTerrain(collision_, course_, Vector3(-3e38f, 1e30f, 5.0f),
                            Vector3(3e38f, 1e30f, 5.0f), hit, normal, group));
  EXPECT_FALSE(TraceTerrain(collision_, course_, Vector3(-1e9f, 5.0f, 5.0f),
                            Vector3(1e9f, -5.0f, 5.0f), hit, normal, group));
  EXPECT_EQ(group, fairway);
}

// Walks far longer than the grid: those that come back over the course still strike it; those
// rising above it or running away from it end without a hit (and without walking their length).
TEST_F(TerrainQueriesTest, LongWalksFindWhatLiesAheadAndNothingElse) {
  AddGroundPatch(course_, "FWY", -50, 0, 50, 100, 10,
                 [](double, double z) { return 1.0 + 0.1 * z; });
  Build();
  struct Case {
    const char* what;
    Vector3 from;
    Vector3 to;
    bool hit;
  };
  const Case cases[] = {
      {"from far left onto the slope", {-3000.0f, 60.0f, 20.0f}, {10.0f, 2.0f, 20.0f}, true},
      {"from far behind onto the slope", {3.0f, 2.0f, -5000.0f}, {3.0f, 1.0f, 50.0f}, true},
      {"from high above down onto it", {3.0f, 5000.0f, 20.0f}, {3.0f, -5.0f, 20.0f}, true},
      {"rising from the course to the sky", {3.0f, 5.0f, 20.0f}, {3.0f, 1e15f, 25.0f}, false},
      {"running out to the right", {3.0f, 5.0f, 20.0f}, {1e15f, 5.0f, 20.0f}, false},
      {"running out to the front", {3.0f, 50.0f, 20.0f}, {3.0f, 5.0f, 1e15f}, false},
      {"running out to the back", {3.0f, 5.0f, 20.0f}, {3.0f, 5.0f, -1e15f}, false},
  };
  for (const Case& c : cases) {
    Vector3 hit;
    Vector3 normal;
    uint16_t group = 99;
    EXPECT_EQ(TraceTerrain(collision_, course_, c.from, c.to, hit, normal, group), c.hit)
        << c.what;
    if (c.hit) {
      EXPECT_NEAR(hit.y, 1.0 + 0.1 * hit.z, 1e-3) << c.what;
    }
  }
}

TEST_F(TerrainQueriesTest, TraceTerrainTakesTheFirstHitInCellOrder) {
  // Two walls of ground standing across a shot along -z: the one at z = 12 lies in a cell row
  // after the one at z = 8 in cell order, but the shot walks from z = 14: within the one step
  // the lower row is tried first, so the wall at z = 8 is found although z = 12 is nearer.
  MeshModel& c = course_;
  for (const float z : {12.0f, 8.0f}) {
    ModelGroup wall;
    wall.name = MakeModelName(z == 12.0f ? "ROU" : "BNK");
    wall.vertices = {{{-5.0f, 0.0f, z}, {}, 0, 0},
                     {{5.0f, 0.0f, z}, {}, 0, 0},
                     {{0.0f, 10.0f, z + 0.5f}, {}, 0, 0}};
    wall.indices = {0, 1, 2};
    c.groups.push_back(wall);
  }
  Build();
  Vector3 hit;
  Vector3 normal;
  uint16_t group = 99;
  ASSERT_TRUE(TraceTerrain(collision_, course_, Vector3(0.5f, 2.0f, 14.0f),
                           Vector3(0.5f, 2.0f, 5.0f), hit, normal, group));
  EXPECT_EQ(group, 1);
  EXPECT_NEAR(hit.z, 8.1f, 1e-5);
}

}  // namespace
}  // namespace wz
