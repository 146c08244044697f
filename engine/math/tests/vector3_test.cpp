#include "engine/math/vector3.h"

#include <gtest/gtest.h>

#include <cmath>

#include "expect_bits.h"

namespace wz {
namespace {

// Expected values below were worked out separately: each operation in double precision, each
// stored value rounded to a 32-bit float. Where noted, a float-only evaluation gives another value,
// so computing in float instead of double makes these tests fail.

TEST(Vector3Test, DotProductKeepsDoubleIntermediates) {
  const Vector3 a(-0x1.1c9890p+6f, -0x1.31c426p+6f, -0x1.326dd8p+5f);
  const Vector3 b(0x1.f9cd5cp+5f, -0x1.fed67ap+5f, 0x1.051edap+4f);
  EXPECT_EQ(DotProduct(a, b), -0x1.e4c0bep+7f);  // float-only: -0x1.e4c0b0p+7
}

TEST(Vector3Test, DistanceKeepsDoubleIntermediates) {
  const Vector3 a(0x1.20a3d4p+5f, -0x1.cf68c4p+3f, -0x1.295d52p+5f);
  const Vector3 b(0x1.11cc48p+4f, -0x1.2b9eb8p+3f, -0x1.405f70p+5f);
  EXPECT_EQ(Distance3D(a, b), 0x1.3db014p+4f);  // float-only: 0x1.3db012p+4
}

TEST(Vector3Test, DistancesCrossNormalize) {
  const Vector3 a(0.1f, 100.7f, -3.3f);
  const Vector3 b(-7.77f, 0.013f, 250.5f);
  EXPECT_EQ(Distance3D(a, b), 0x1.1127f6p+8f);
  EXPECT_EQ(DistanceXZ(a, b), 0x1.fbd810p+7f);
  EXPECT_EQ(DotProduct(a, b), -0x1.9d0f16p+9f);
  test::ExpectBits(CrossProduct(a, b), Vector3(0x1.8a2592p+14f, 0x1.2e9772p-1f, 0x1.87385ap+9f));
  test::ExpectBits(Normalize(b), Vector3(-0x1.fbf43ap-6f, 0x1.b320aep-15f, 0x1.ffc0fep-1f));
}

TEST(Vector3Test, ValueOperations) {
  Vector3 v(1.0f, 2.0f, 3.0f);
  EXPECT_EQ(v + Vector3(0.5f), Vector3(1.5f, 2.5f, 3.5f));
  EXPECT_EQ(v - Vector3(1.0f, 1.0f, 1.0f), Vector3(0.0f, 1.0f, 2.0f));
  EXPECT_EQ(-v, Vector3(-1.0f, -2.0f, -3.0f));
  EXPECT_EQ(2.0f * v, v * 2.0f);
  EXPECT_EQ(v / 2.0f, Vector3(0.5f, 1.0f, 1.5f));
  v += Vector3(1.0f);
  v -= Vector3(0.0f, 1.0f, 0.0f);
  v *= 3.0f;
  EXPECT_EQ(v, Vector3(6.0f, 6.0f, 12.0f));
  EXPECT_EQ(v[0], 6.0f);
  v[2] = 7.0f;
  EXPECT_EQ(v.z, 7.0f);
  EXPECT_EQ(SquaredLength(Vector3(3.0f, 4.0f, 12.0f)), 169.0f);
  EXPECT_EQ(Length(Vector3(3.0f, 4.0f, 12.0f)), 13.0f);
}

TEST(Vector3Test, DegenerateDirectionsAreNotFinite) {
  const Vector3 n = Normalize(Vector3(0.0f));
  EXPECT_FALSE(std::isfinite(n.x));
  const Vector3 d = DirectionBetween(Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_FALSE(std::isfinite(d.z));
  test::ExpectBits(DirectionBetween(Vector3(1.0f, 1.0f, 1.0f), Vector3(1.0f, 1.0f, 5.0f)),
             Vector3(0.0f, 0.0f, 1.0f));
}

}  // namespace
}  // namespace wz
