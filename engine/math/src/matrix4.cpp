#include "engine/math/matrix4.h"

#include <cmath>

namespace wz {

namespace {

constexpr float kTransformWEpsilon = 1e-5f;
constexpr float kViewEpsilon = 1e-6f;
constexpr float kAffineTolerance = 0.001f;

}  // namespace

Matrix4& SetIdentityMatrix(Matrix4& m) {
  m = Matrix4{};
  for (int i = 0; i < 4; ++i) m(i, i) = 1.0f;
  return m;
}

Matrix4 IdentityMatrix() {
  Matrix4 m;
  return SetIdentityMatrix(m);
}

void MultiplyMatrix(Matrix4& out, const Matrix4& a, const Matrix4& b) {
  Matrix4 product;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum = RoundToFloat(sum + double{a(i, k)} * b(k, j));
      product(i, j) = sum;
    }
  }
  out = product;
}

void RotateMatrix(Matrix4& m, float a, float b, float c) {
  if (a != 0.0f) {
    Matrix4 r;
    r(3, 3) = 1.0f;
    r(0, 0) = 1.0f;
    r(1, 1) = RoundToFloat(std::cos(double{a}));
    r(1, 2) = RoundToFloat(std::sin(double{a}));
    r(2, 1) = RoundToFloat(-std::sin(double{a}));
    r(2, 2) = RoundToFloat(std::cos(double{a}));
    MultiplyMatrix(m, r, m);
  }
  if (b != 0.0f) {
    Matrix4 r;
    r(3, 3) = 1.0f;
    r(1, 1) = 1.0f;
    r(0, 0) = RoundToFloat(std::cos(double{b}));
    r(0, 2) = RoundToFloat(std::sin(double{b}));
    r(2, 0) = RoundToFloat(-std::sin(double{b}));
    r(2, 2) = RoundToFloat(std::cos(double{b}));
    MultiplyMatrix(m, r, m);
  }
  if (c != 0.0f) {
    Matrix4 r;
    r(3, 3) = 1.0f;
    r(2, 2) = 1.0f;
    r(0, 0) = RoundToFloat(std::cos(double{c}));
    r(0, 1) = RoundToFloat(std::sin(double{c}));
    r(1, 0) = RoundToFloat(-std::sin(double{c}));
    r(1, 1) = RoundToFloat(std::cos(double{c}));
    MultiplyMatrix(m, r, m);
  }
}

Vector3 RotateVector(const Vector3& v, float a, float b, float c) {
  Matrix4 m = IdentityMatrix();
  RotateMatrix(m, a, -b, c);
  Vector3 out = v;
  TransformPoint(out, v, m);  // w is 1 for a pure rotation
  return out;
}

HomogeneousPoint TransformHomogeneous(const Vector3& p, const Matrix4& m) {
  const auto column = [&](int c) {
    return RoundToFloat(double{p.x} * m(0, c) + double{p.y} * m(1, c) + double{p.z} * m(2, c) +
                        m(3, c));
  };
  return {column(0), column(1), column(2), column(3)};
}

int32_t TransformPoint(Vector3& out, const Vector3& p, const Matrix4& m) {
  const HomogeneousPoint h = TransformHomogeneous(p, m);
  if (std::fabs(h.w) < kTransformWEpsilon) return E_INVALIDARG;
  out = {RoundToFloat(double{h.x} / h.w), RoundToFloat(double{h.y} / h.w),
         RoundToFloat(double{h.z} / h.w)};
  return kResultOk;
}

int32_t SetViewMatrix(Matrix4& m, const Vector3& eye, const Vector3& at, const Vector3& up) {
  Vector3 view = at - eye;
  const float view_length = Length(view);
  if (view_length < kViewEpsilon) return 1;
  view = view / view_length;

  Vector3 u = up - DotProduct(up, view) * view;
  if (Length(u) < kViewEpsilon) u = Vector3(0.0f, 1.0f, 0.0f) - view.y * view;
  if (Length(u) < kViewEpsilon) u = Vector3(0.0f, 0.0f, 1.0f) - view.z * view;
  const float u_length = Length(u);
  if (u_length < kViewEpsilon) return 1;
  u = u / u_length;
  const Vector3 right = CrossProduct(u, view);

  SetIdentityMatrix(m);
  m(0, 0) = right.x;
  m(1, 0) = right.y;
  m(2, 0) = right.z;
  m(0, 1) = u.x;
  m(1, 1) = u.y;
  m(2, 1) = u.z;
  m(0, 2) = view.x;
  m(1, 2) = view.y;
  m(2, 2) = view.z;
  m(3, 0) = -DotProduct(eye, right);
  m(3, 1) = -DotProduct(eye, u);
  m(3, 2) = -DotProduct(eye, view);
  return kResultOk;
}

int32_t InvertAffineMatrix(Matrix4& out, const Matrix4& m) {
  if (std::fabs(double{m(3, 3)} - 1.0) > kAffineTolerance ||
      std::fabs(m(0, 3)) > kAffineTolerance || std::fabs(m(1, 3)) > kAffineTolerance ||
      std::fabs(m(2, 3)) > kAffineTolerance) {
    return E_INVALIDARG;
  }
  const double m00 = m(0, 0), m01 = m(0, 1), m02 = m(0, 2);
  const double m10 = m(1, 0), m11 = m(1, 1), m12 = m(1, 2);
  const double m20 = m(2, 0), m21 = m(2, 1), m22 = m(2, 2);
  const float d = RoundToFloat(1.0 / (m00 * (m11 * m22 - m12 * m21) - m01 * (m10 * m22 - m12 * m20) +
                                      m02 * (m10 * m21 - m11 * m20)));
  Matrix4 r;
  r(0, 0) = RoundToFloat(d * (m11 * m22 - m12 * m21));
  r(0, 1) = RoundToFloat(-d * (m01 * m22 - m02 * m21));
  r(0, 2) = RoundToFloat(d * (m01 * m12 - m02 * m11));
  r(1, 0) = RoundToFloat(-d * (m10 * m22 - m12 * m20));
  r(1, 1) = RoundToFloat(d * (m00 * m22 - m02 * m20));
  r(1, 2) = RoundToFloat(-d * (m00 * m12 - m02 * m10));
  r(2, 0) = RoundToFloat(d * (m10 * m21 - m11 * m20));
  r(2, 1) = RoundToFloat(-d * (m00 * m21 - m01 * m20));
  r(2, 2) = RoundToFloat(d * (m00 * m11 - m01 * m10));
  r(0, 3) = r(1, 3) = r(2, 3) = 0.0f;
  r(3, 3) = 1.0f;
  for (int j = 0; j < 3; ++j) {
    r(3, j) = RoundToFloat(-(double{m(3, 0)} * r(0, j) + double{m(3, 1)} * r(1, j) +
                             double{m(3, 2)} * r(2, j)));
  }
  out = r;
  return kResultOk;
}

}  // namespace wz
