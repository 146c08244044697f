#include "engine/geometry/collision.h"

#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <vector>

namespace wz {
namespace {

const Vector3 kA(0.0f, 0.0f, 0.0f);
const Vector3 kB(10.0f, 0.0f, 0.0f);
const Vector3 kC(0.0f, 0.0f, 10.0f);

TEST(SegmentPlanePointTest, VerticalSegmentTakesThePlaneOnItsLine) {
  // Plane y = 0.5 x + 1 through a sloped triangle; the segment lies far above it.
  const Vector3 a(0.0f, 1.0f, 0.0f);
  const Vector3 b(10.0f, 6.0f, 0.0f);
  const Vector3 c(0.0f, 1.0f, 10.0f);
  Vector3 x;
  ASSERT_TRUE(SegmentPlanePoint(a, b, c, Vector3(4.0f, 100.0f, 2.0f), Vector3(4.0f, 90.0f, 2.0f),
                                x));
  EXPECT_EQ(x, Vector3(4.0f, 3.0f, 2.0f));
}

TEST(SegmentPlanePointTest, SlantedSegment) {
  Vector3 x;
  ASSERT_TRUE(
      SegmentPlanePoint(kA, kB, kC, Vector3(1.0f, 2.0f, 1.0f), Vector3(3.0f, -2.0f, 1.0f), x));
  EXPECT_EQ(x, Vector3(2.0f, 0.0f, 1.0f));
  // Both ends above the plane, the far end's side: s is past the admitted range.
  EXPECT_FALSE(
      SegmentPlanePoint(kA, kB, kC, Vector3(1.0f, 2.0f, 1.0f), Vector3(2.0f, 1.5f, 1.0f), x));
}

TEST(SegmentTriangleHitTest, SameSideMissesAndAnEndOnThePlaneIsTheHit) {
  Vector3 out(7.0f, 7.0f, 7.0f);
  EXPECT_FALSE(SegmentTriangleHit(kA, kB, kC, Vector3(1.0f, 3.0f, 1.0f),
                                  Vector3(2.0f, 1.0f, 1.5f), out));
  EXPECT_EQ(out, Vector3(7.0f, 7.0f, 7.0f));  // untouched on a miss
  const Vector3 q(2.0f, 0.0f, 3.0f);
  ASSERT_TRUE(SegmentTriangleHit(kA, kB, kC, Vector3(1.0f, 5.0f, 1.0f), q, out));
  EXPECT_EQ(out, q);
}

TEST(SegmentTriangleHitTest, PlanePointOutsideTheTriangleMisses) {
  Vector3 out;
  EXPECT_FALSE(SegmentTriangleHit(kA, kB, kC, Vector3(8.0f, 1.0f, 8.0f),
                                  Vector3(8.0f, -1.0f, 8.0f), out));
  EXPECT_TRUE(SegmentTriangleHit(kA, kB, kC, Vector3(2.0f, 1.0f, 2.0f),
                                 Vector3(2.0f, -1.0f, 2.0f), out));
  EXPECT_EQ(out, Vector3(2.0f, 0.0f, 2.0f));
}

struct InsideCase {
  const char* name;
  std::array<float, 6> triangle;
  float px;
  float pz;
  bool inside;
};

void PrintTo(const InsideCase& c, std::ostream* os) { *os << c.name; }

class PointInTriangleTest : public ::testing::TestWithParam<InsideCase> {};

TEST_P(PointInTriangleTest, Classifies) {
  const auto& t = GetParam().triangle;
  EXPECT_EQ(PointInTriangleXZ(t[0], t[1], t[2], t[3], t[4], t[5], GetParam().px, GetParam().pz),
            GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PointInTriangleTest,
    ::testing::Values(
        InsideCase{"Inside", {0, 0, 10, 0, 0, 10}, 2, 2, true},
        InsideCase{"Outside", {0, 0, 10, 0, 0, 10}, 8, 8, false},
        InsideCase{"OnSlopedEdge", {0, 0, 10, 0, 0, 10}, 5, 5, true},
        InsideCase{"OnHorizontalEdge", {0, 0, 10, 0, 0, 10}, 5, 0, true},
        InsideCase{"OnEdgeOfEqualX", {0, 0, 10, 0, 0, 10}, 0, 5, true},
        InsideCase{"LeftOfEdgeOfEqualX", {0, 0, 10, 0, 0, 10}, -0.001f, 5, false},
        // Two triangles of a square sharing the edge x = 10: a point on it is in both.
        InsideCase{"SharedEdgeLeftTriangle", {0, 0, 10, 0, 10, 10}, 10, 5, true},
        InsideCase{"SharedEdgeRightTriangle", {10, 0, 20, 0, 10, 10}, 10, 5, true},
        InsideCase{"Corner", {0, 0, 10, 0, 0, 10}, 0, 0, true},
        // Seen from above a vertical triangle is a line: with every corner at one x the points
        // of its segment are inside, as on any edge of equal x; on a slanted line the points of
        // the line are, others are not.
        InsideCase{"VerticalAtOneX", {5, 0, 5, 0, 5, 10}, 5, 5, true},
        InsideCase{"VerticalAtOneXAtItsEnd", {5, 0, 5, 0, 5, 10}, 5, 10, true},
        InsideCase{"VerticalAtOneXBeyondItsEnd", {5, 0, 5, 0, 5, 10}, 5, 10.5f, false},
        InsideCase{"VerticalAtOneXBesideIt", {5, 0, 5, 0, 5, 10}, 5.001f, 5, false},
        InsideCase{"VerticalOnItsLine", {0, 0, 10, 10, 10, 10}, 5, 5, true},
        InsideCase{"VerticalOffItsLine", {0, 0, 10, 10, 10, 10}, 5, 6, false}),
    [](const auto& info) { return info.param.name; });

TEST(SegmentsCross2DTest, Cases) {
  // Rectangle edge from (0, 0) to (10, 0) against lines through it.
  EXPECT_TRUE(SegmentsCross2D(0, 0, 10, 0, 5, -5, 5, 5));     // vertical line crosses
  EXPECT_TRUE(SegmentsCross2D(0, 0, 10, 0, 2, 1, 4, 3));      // only its extension reaches
  EXPECT_FALSE(SegmentsCross2D(0, 0, 10, 0, 12, -1, 14, 1));  // crossing past B
  EXPECT_FALSE(SegmentsCross2D(0, 0, 10, 0, 0, 1, 10, 1));    // parallel
  EXPECT_FALSE(SegmentsCross2D(0, 0, 0, 10, 1, 0, 1, 10));    // both vertical
  EXPECT_TRUE(SegmentsCross2D(3, -5, 3, 5, -1, -1, 1, 1));    // A-B vertical
  EXPECT_FALSE(SegmentsCross2D(3, 5, 3, 9, -1, -1, 1, 1));    // crossing below A
}

TEST(TriangleOverlapsRectTest, Cases) {
  const Vector3 r0(0.0f, 0.0f, 0.0f);
  const Vector3 r1(10.0f, 0.0f, 10.0f);
  // A corner inside, bounds included.
  EXPECT_TRUE(TriangleOverlapsRect(r0, r1, Vector3(10, 0, 10), Vector3(20, 0, 10),
                                   Vector3(20, 0, 20)));
  // The rectangle inside a large triangle.
  EXPECT_TRUE(TriangleOverlapsRect(r0, r1, Vector3(-50, 0, -50), Vector3(50, 0, -50),
                                   Vector3(0, 0, 50)));
  // A thin triangle passing through with every corner outside.
  EXPECT_TRUE(TriangleOverlapsRect(r0, r1, Vector3(-5, 0, 4), Vector3(15, 0, 5),
                                   Vector3(-5, 0, 6)));
  // Apart.
  EXPECT_FALSE(TriangleOverlapsRect(r0, r1, Vector3(20, 0, 20), Vector3(30, 0, 20),
                                    Vector3(20, 0, 30)));
  // An edge whose line, not the edge itself, passes the rectangle still counts.
  EXPECT_TRUE(TriangleOverlapsRect(r0, r1, Vector3(20, 0, 5), Vector3(30, 0, 5),
                                   Vector3(30, 0, 6)));
}

ModelVertex V(float x, float y, float z, float normal_x) {
  return {{x, y, z}, {normal_x, 1.0f, 0.0f}, 0.0f, 0.0f};
}

TEST(MeshSegmentHitTest, NearestHitWinsAndTiesGoToTheFirst) {
  // Two walls across the segment at z = 5 and z = 3, then a copy of the z = 3 wall.
  const std::vector<ModelVertex> v = {
      V(-5, -5, 5, 1), V(5, -5, 5, 2), V(0, 5, 5, 3),
      V(-5, -5, 3, 4), V(5, -5, 3, 5), V(0, 5, 3, 6),
      V(-5, -5, 3, 7), V(5, -5, 3, 8), V(0, 5, 3, 9)};
  const std::vector<uint16_t> indices = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  Vector3 hit;
  Vector3 normal;
  float distance = 0.0f;
  std::array<uint16_t, 3> corners = {};
  ASSERT_TRUE(MeshSegmentHit(v, indices, Vector3(0.2f, 0.0f, 0.0f), Vector3(0.2f, 0.0f, 10.0f),
                             hit, normal, distance, corners));
  EXPECT_EQ(hit, Vector3(0.2f, 0.0f, 3.0f));
  EXPECT_EQ(distance, 3.0f);
  EXPECT_EQ(corners, (std::array<uint16_t, 3>{3, 4, 5}));
  // The corner farthest from (0.2, 0, 3) is (-5, -5, 3).
  EXPECT_EQ(normal.x, 4.0f);
}

TEST(MeshSegmentHitTest, AHitExactlyAtTheEndIsIgnored) {
  const std::vector<ModelVertex> v = {V(-5, -5, 5, 1), V(5, -5, 5, 2), V(0, 5, 5, 3)};
  const std::vector<uint16_t> indices = {0, 1, 2};
  Vector3 hit(9.0f, 9.0f, 9.0f);
  Vector3 normal;
  float distance = 0.0f;
  std::array<uint16_t, 3> corners = {};
  EXPECT_FALSE(MeshSegmentHit(v, indices, Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 5.0f),
                              hit, normal, distance, corners));
  EXPECT_EQ(hit, Vector3(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(distance, 5.0f);
}

TEST(MeshSegmentHitTest, TrianglesNamingMissingVerticesAreSkipped) {
  const std::vector<ModelVertex> v = {V(-5, -5, 5, 1), V(5, -5, 5, 2), V(0, 5, 5, 3)};
  const std::vector<uint16_t> indices = {0, 1, 7, 0, 1, 2, 0};
  Vector3 hit;
  Vector3 normal;
  float distance = 0.0f;
  std::array<uint16_t, 3> corners = {};
  ASSERT_TRUE(MeshSegmentHit(v, indices, Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 9.0f),
                             hit, normal, distance, corners));
  EXPECT_EQ(corners, (std::array<uint16_t, 3>{0, 1, 2}));
}

}  // namespace
}  // namespace wz
