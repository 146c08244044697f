#include "engine/math/matrix4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "expect_bits.h"

namespace wz {
namespace {

// Expected values were worked out separately in double precision with each stored value rounded
// to a 32-bit float.

Matrix4 FromRows(std::initializer_list<std::initializer_list<float>> rows) {
  Matrix4 m;
  int r = 0;
  for (const auto& row : rows) {
    int c = 0;
    for (float v : row) m(r, c++) = v;
    ++r;
  }
  return m;
}

void ExpectMatrixBits(const Matrix4& actual, const Matrix4& expected) {
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(actual(r, c), expected(r, c)) << "element " << r << "," << c;
    }
  }
}

const Matrix4 kA = FromRows({{1.1f, 2.2f, 3.3f, 0.0f},
                             {0.4f, -0.5f, 0.6f, 0.0f},
                             {7.7f, 8.8f, -9.9f, 0.0f},
                             {10.1f, -11.3f, 12.7f, 1.0f}});
const Matrix4 kB = FromRows({{0.3f, 0.1f, -0.2f, 0.5f},
                             {1.7f, 2.9f, 0.4f, -0.6f},
                             {3.1f, -4.2f, 5.3f, 0.7f},
                             {0.9f, 0.8f, 0.07f, 1.0f}});

TEST(Matrix4Test, MultiplyAccumulatesInFloat) {
  const Matrix4 expected =
      FromRows({{0x1.c99998p+3f, -0x1.d7ae10p+2f, 0x1.226666p+4f, 0x1.8a3d6ep+0f},
                {0x1.2147aep+0f, -0x1.f70a3ep+1f, 0x1.733336p+1f, 0x1.d70a3ep-1f},
                {-0x1.ad709ep+3f, 0x1.0f7ae0p+6f, -0x1.93eb84p+5f, -0x1.0b851ep+3f},
                {0x1.8170a2p+4f, -0x1.513332p+6f, 0x1.e6b852p+5f, 0x1.5b8520p+4f}});
  Matrix4 out;
  MultiplyMatrix(out, kA, kB);
  ExpectMatrixBits(out, expected);

  // An element where a double accumulator would round differently.
  Matrix4 a, b;
  const float row[4] = {0x1.78ce44p+2f, 0x1.fd6cfep+1f, -0x1.478e74p+2f, 0x1.7d0ca6p+0f};
  const float col[4] = {0x1.52a694p+2f, 0x1.f3f4c6p+1f, 0x1.b328a4p+2f, -0x1.192becp+3f};
  for (int k = 0; k < 4; ++k) {
    a(0, k) = row[k];
    b(k, 0) = col[k];
  }
  MultiplyMatrix(out, a, b);
  EXPECT_EQ(out(0, 0), -0x1.2df084p+0f);  // double accumulation: -0x1.2df08ep+0
}

TEST(Matrix4Test, MultiplyIntoItsOwnInput) {
  Matrix4 separate;
  MultiplyMatrix(separate, kA, kB);
  Matrix4 first = kA;
  MultiplyMatrix(first, first, kB);
  ExpectMatrixBits(first, separate);
  Matrix4 second = kB;
  MultiplyMatrix(second, kA, second);
  ExpectMatrixBits(second, separate);
}

TEST(Matrix4Test, TransformPointDividesByW) {
  Vector3 out;
  ASSERT_EQ(TransformPoint(out, Vector3(3.5f, -1.25f, 8.0f), kB), kResultOk);
  test::ExpectBits(out, Vector3(0x1.5a5fa6p+1f, -0x1.fb6db2p+1f, 0x1.224024p+2f));
}

TEST(Matrix4Test, TransformHomogeneousLeavesTheDivideByWToItsCaller) {
  Matrix4 perspective = IdentityMatrix();
  perspective(3, 0) = 2.0f;
  perspective(2, 3) = 1.0f;
  perspective(3, 3) = 0.0f;
  const HomogeneousPoint h = TransformHomogeneous(Vector3(1.0f, 2.0f, 4.0f), perspective);
  EXPECT_EQ(h.x, 3.0f);
  EXPECT_EQ(h.y, 2.0f);
  EXPECT_EQ(h.z, 4.0f);
  EXPECT_EQ(h.w, 4.0f);
  Vector3 out;
  ASSERT_EQ(TransformPoint(out, Vector3(1.0f, 2.0f, 4.0f), perspective), kResultOk);
  EXPECT_EQ(out, Vector3(0.75f, 0.5f, 1.0f));
}

TEST(Matrix4Test, TransformPointRefusesTinyW) {
  Matrix4 m = IdentityMatrix();
  m(3, 3) = 0.0f;
  m(2, 3) = 1e-6f;
  Vector3 out(7.0f, 8.0f, 9.0f);
  EXPECT_EQ(TransformPoint(out, Vector3(1.0f, 1.0f, 1.0f), m), E_INVALIDARG);
  EXPECT_EQ(out, Vector3(7.0f, 8.0f, 9.0f));
}

TEST(Matrix4Test, RotateVectorTurnsHeadingTowardPlusX) {
  const float b = 0.7f;
  const Vector3 v = RotateVector(Vector3(0.0f, 0.0f, 1.0f), 0.0f, b, 0.0f);
  EXPECT_EQ(v.x, static_cast<float>(std::sin(double{b})));
  EXPECT_EQ(v.y, 0.0f);
  EXPECT_EQ(v.z, static_cast<float>(std::cos(double{b})));
  const Vector3 tilted = RotateVector(Vector3(0.0f, 0.0f, 1.0f), 0.5f, 0.0f, 0.0f);
  EXPECT_EQ(tilted.y, static_cast<float>(-std::sin(0.5)));
  EXPECT_EQ(tilted.z, static_cast<float>(std::cos(0.5)));
  const Vector3 same(1.25f, -3.5f, 8.0f);
  EXPECT_EQ(RotateVector(same, 0.0f, 0.0f, 0.0f), same);
}

TEST(Matrix4Test, RotateVectorAllThreeAngles) {
  test::ExpectBits(RotateVector(Vector3(1.5f, -2.25f, 3.125f), 0.3f, 1.1f, -0.7f),
             Vector3(0x1.52ef84p+1f, -0x1.8868aep+1f, 0x1.a27dcep-1f));
}

TEST(Matrix4Test, TinyAngleStillRotates) {
  const Vector3 v = RotateVector(Vector3(0.0f, 0.0f, 1000.0f), 0.0f, 1e-6f, 0.0f);
  EXPECT_NE(v.x, 0.0f);
  Matrix4 m = IdentityMatrix();
  RotateMatrix(m, 0.0f, 0.0f, 0.0f);
  ExpectMatrixBits(m, IdentityMatrix());
}

TEST(Matrix4Test, ViewMatrixAndItsInverse) {
  const Vector3 eye(10.0f, 5.0f, -20.0f);
  const Vector3 at(12.5f, 0.5f, 40.0f);
  Matrix4 view;
  ASSERT_EQ(SetViewMatrix(view, eye, at, Vector3(0.0f, 1.0f, 0.0f)), kResultOk);
  ExpectMatrixBits(view,
                   FromRows({{0x1.ff8e5ep-1f, 0x1.97bf34p-9f, 0x1.54157cp-5f, 0.0f},
                             {-0x1.54157cp-33f, 0x1.fe918ap-1f, -0x1.321356p-4f, 0.0f},
                             {-0x1.550994p-5f, 0x1.31cf66p-4f, 0x1.fe203ap-1f, 0.0f},
                             {-0x1.5a5dbap+3f, -0x1.c30faap+1f, 0x1.3e2a1ap+4f, 1.0f}}));
  Matrix4 inverse;
  ASSERT_EQ(InvertAffineMatrix(inverse, view), kResultOk);
  ExpectMatrixBits(inverse,
                   FromRows({{0x1.ff8e62p-1f, -0x1.54157ep-33f, -0x1.550996p-5f, 0.0f},
                             {0x1.97bf3ap-9f, 0x1.fe918ep-1f, 0x1.31cf6ap-4f, 0.0f},
                             {0x1.54157ep-5f, -0x1.321356p-4f, 0x1.fe203ep-1f, 0.0f},
                             {0x1.400002p+3f, 0x1.400002p+2f, -0x1.400002p+4f, 1.0f}}));
}

TEST(Matrix4Test, ViewMatrixFallsBackForParallelUp) {
  Matrix4 view;
  // Up parallel to the viewing direction: (0, 1, 0) is taken.
  ASSERT_EQ(SetViewMatrix(view, Vector3(0.0f), Vector3(0.0f, 0.0f, 5.0f), Vector3(0.0f, 0.0f, 1.0f)),
            kResultOk);
  EXPECT_EQ(view(1, 1), 1.0f);
  // Looking straight down with up = (0, 1, 0): (0, 0, 1) is taken.
  ASSERT_EQ(SetViewMatrix(view, Vector3(0.0f, 10.0f, 0.0f), Vector3(0.0f), Vector3(0.0f, 1.0f, 0.0f)),
            kResultOk);
  EXPECT_EQ(view(2, 1), 1.0f);
}

TEST(Matrix4Test, ViewMatrixFailsWhenEyeMeetsTarget) {
  Matrix4 view = IdentityMatrix();
  view(3, 0) = 42.0f;
  const Matrix4 before = view;
  EXPECT_EQ(SetViewMatrix(view, Vector3(1.0f), Vector3(1.0f), Vector3(0.0f, 1.0f, 0.0f)), 1);
  ExpectMatrixBits(view, before);
}

TEST(Matrix4Test, InverseToleratesNearlyAffineOnly) {
  struct Case {
    float w;
    int32_t expected;
  };
  for (const Case c : {Case{1.0005f, kResultOk}, Case{1.002f, E_INVALIDARG}}) {
    Matrix4 m = IdentityMatrix();
    m(3, 3) = c.w;
    Matrix4 out = kB;
    EXPECT_EQ(InvertAffineMatrix(out, m), c.expected) << c.w;
    if (c.expected != kResultOk) ExpectMatrixBits(out, kB);
  }
  Matrix4 m = IdentityMatrix();
  m(1, 3) = 0.002f;
  Matrix4 out;
  EXPECT_EQ(InvertAffineMatrix(out, m), E_INVALIDARG);
}

}  // namespace
}  // namespace wz
