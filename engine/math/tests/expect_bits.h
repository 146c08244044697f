#pragma once

#include <gtest/gtest.h>

#include "engine/math/vector3.h"

namespace wz::test {

// The math tests compare results bit for bit: a value rounded another way is a different result.
inline void ExpectBits(const Vector3& actual, const Vector3& expected) {
  EXPECT_EQ(actual.x, expected.x);
  EXPECT_EQ(actual.y, expected.y);
  EXPECT_EQ(actual.z, expected.z);
}

}  // namespace wz::test
