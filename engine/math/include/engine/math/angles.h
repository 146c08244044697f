#pragma once

#include <numbers>

namespace wz {

// The angles of the world arithmetic, as the 32-bit floats every game computes with. They are
// defined here once; a formula that widens one to double keeps exactly these bits.
inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kHalfPi = kPi / 2;
inline constexpr float kTwoPi = kPi * 2;
// Degrees to radians in float: a formula that multiplies by it rounds the factor first.
inline constexpr float kRadiansPerDegree = kPi / 180;
static_assert(kPi == 3.1415927f && kHalfPi == 1.5707964f && kTwoPi == 6.2831855f &&
              kRadiansPerDegree == 0.017453292f && kTwoPi / 10 == 0.62831855f &&
              kPi / 10 == 0.31415927f);

}  // namespace wz
