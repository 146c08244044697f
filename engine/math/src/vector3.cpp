#include "engine/math/vector3.h"

#include <cmath>

namespace wz {

Vector3& Vector3::operator+=(const Vector3& v) { return *this = *this + v; }
Vector3& Vector3::operator-=(const Vector3& v) { return *this = *this - v; }
Vector3& Vector3::operator*=(float s) { return *this = *this * s; }

Vector3 operator+(const Vector3& a, const Vector3& b) {
  return {RoundToFloat(double{a.x} + b.x), RoundToFloat(double{a.y} + b.y),
          RoundToFloat(double{a.z} + b.z)};
}

Vector3 operator-(const Vector3& a, const Vector3& b) {
  return {RoundToFloat(double{a.x} - b.x), RoundToFloat(double{a.y} - b.y),
          RoundToFloat(double{a.z} - b.z)};
}

Vector3 operator-(const Vector3& v) { return {-v.x, -v.y, -v.z}; }

Vector3 operator*(const Vector3& v, float s) {
  return {RoundToFloat(double{v.x} * s), RoundToFloat(double{v.y} * s),
          RoundToFloat(double{v.z} * s)};
}

Vector3 operator*(float s, const Vector3& v) { return v * s; }

Vector3 operator/(const Vector3& v, float s) {
  return {RoundToFloat(double{v.x} / s), RoundToFloat(double{v.y} / s),
          RoundToFloat(double{v.z} / s)};
}

float DotProduct(const Vector3& a, const Vector3& b) {
  return RoundToFloat(double{a.x} * b.x + double{a.y} * b.y + double{a.z} * b.z);
}

Vector3 CrossProduct(const Vector3& a, const Vector3& b) {
  return {RoundToFloat(double{a.y} * b.z - double{a.z} * b.y),
          RoundToFloat(double{a.z} * b.x - double{a.x} * b.z),
          RoundToFloat(double{a.x} * b.y - double{a.y} * b.x)};
}

float SquaredLength(const Vector3& v) {
  return RoundToFloat(double{v.x} * v.x + double{v.y} * v.y + double{v.z} * v.z);
}

float Length(const Vector3& v) {
  return RoundToFloat(std::sqrt(double{v.x} * v.x + double{v.y} * v.y + double{v.z} * v.z));
}

Vector3 Normalize(const Vector3& v) { return v / Length(v); }

float Distance3D(const Vector3& a, const Vector3& b) {
  const double dx = double{a.x} - b.x;
  const double dy = double{a.y} - b.y;
  const double dz = double{a.z} - b.z;
  return RoundToFloat(std::sqrt(std::pow(dx, 2.0) + std::pow(dy, 2.0) + std::pow(dz, 2.0)));
}

float DistanceXZ(const Vector3& a, const Vector3& b) {
  const double dx = double{a.x} - b.x;
  const double dz = double{a.z} - b.z;
  return RoundToFloat(std::sqrt(std::pow(dx, 2.0) + std::pow(dz, 2.0)));
}

Vector3 DirectionBetween(const Vector3& from, const Vector3& to) { return Normalize(to - from); }

}  // namespace wz
