#pragma once

#include <cstddef>

#include "engine/math/arithmetic.h"

namespace wz {

// A point or direction in world space: yards, y up, a hole runs along +z. Each value operation
// returns a Vector3, so every component is rounded to 32 bits as it is produced.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_value, float y_value, float z_value)
      : x(x_value), y(y_value), z(z_value) {}
  constexpr explicit Vector3(float all) : x(all), y(all), z(all) {}

  // 0, 1, 2 for x, y, z.
  float& operator[](size_t i) { return i == 0 ? x : (i == 1 ? y : z); }
  float operator[](size_t i) const { return i == 0 ? x : (i == 1 ? y : z); }

  Vector3& operator+=(const Vector3& v);
  Vector3& operator-=(const Vector3& v);
  Vector3& operator*=(float s);

  friend bool operator==(const Vector3&, const Vector3&) = default;
};

static_assert(sizeof(Vector3) == 12);

Vector3 operator+(const Vector3& a, const Vector3& b);
Vector3 operator-(const Vector3& a, const Vector3& b);
Vector3 operator-(const Vector3& v);
Vector3 operator*(const Vector3& v, float s);
Vector3 operator*(float s, const Vector3& v);
Vector3 operator/(const Vector3& v, float s);

float DotProduct(const Vector3& a, const Vector3& b);
Vector3 CrossProduct(const Vector3& a, const Vector3& b);
float SquaredLength(const Vector3& v);
float Length(const Vector3& v);
// v divided by its length; a zero vector gives non-finite components, as callers expect to check.
Vector3 Normalize(const Vector3& v);

float Distance3D(const Vector3& a, const Vector3& b);
// Distance in the horizontal plane; y is ignored.
float DistanceXZ(const Vector3& a, const Vector3& b);
// normalise(to - from); equal points give non-finite components.
Vector3 DirectionBetween(const Vector3& from, const Vector3& to);

}  // namespace wz
