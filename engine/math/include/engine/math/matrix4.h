#pragma once

#include <cstdint>

#include "engine/math/vector3.h"

namespace wz {

// Result codes of the matrix routines.
inline constexpr int32_t kResultOk = 0;
inline constexpr int32_t E_INVALIDARG = static_cast<int32_t>(0x80070057u);

// 4 x 4 floats, row-major: m[r][c] is row r, column c. Points are row vectors (p, 1) x M, so the
// translation is row 3 and column 3 holds the w terms.
struct Matrix4 {
  float m[4][4] = {};

  float& operator()(int row, int col) { return m[row][col]; }
  float operator()(int row, int col) const { return m[row][col]; }

  friend bool operator==(const Matrix4&, const Matrix4&) = default;
};

static_assert(sizeof(Matrix4) == 64);

Matrix4& SetIdentityMatrix(Matrix4& m);
Matrix4 IdentityMatrix();

// out = a x b, each element accumulated over k = 0..3 into a 32-bit float. out may alias a or b.
void MultiplyMatrix(Matrix4& out, const Matrix4& a, const Matrix4& b);

// m = Rc x Rb x Ra x m, where a rotation whose angle is exactly 0 is skipped. Ra turns about x,
// Rb about y, Rc about z.
void RotateMatrix(Matrix4& m, float a, float b, float c);

// v turned about z by c, then about y by b (heading: +z turns toward +x), then about x by a
// (a positive a tilts +z downward).
Vector3 RotateVector(const Vector3& v, float a, float b, float c);

// (p, 1) x m before the divide by w: each term accumulated in double, then rounded to float.
struct HomogeneousPoint {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;
};
HomogeneousPoint TransformHomogeneous(const Vector3& p, const Matrix4& m);

// out = (p, 1) x m divided by w. E_INVALIDARG (out untouched) when |w| < 1e-5.
int32_t TransformPoint(Vector3& out, const Vector3& p, const Matrix4& m);

// The view matrix of a camera at eye looking at at. 0 done; 1 (m untouched) when eye and at
// coincide or no usable up vector exists.
int32_t SetViewMatrix(Matrix4& m, const Vector3& eye, const Vector3& at, const Vector3& up);

// Inverse of an affine matrix (column 3 = 0, 0, 0, 1 within 0.001); E_INVALIDARG otherwise, out
// untouched. A zero determinant is not tested for.
int32_t InvertAffineMatrix(Matrix4& out, const Matrix4& m);

}  // namespace wz
