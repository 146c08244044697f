#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace wz {

// The value a NaN converts to. Any fixed value keeps every machine's result the same; zero is the
// least surprising for pixel positions, counts and indexes.
inline constexpr int kSaturatedNaN = 0;

// Converts a floating-point value to an integer type by truncation toward zero, clamping values
// outside the type's range to its limits and NaN to kSaturatedNaN. Use this wherever a computed
// value can be out of range; a raw cast of such a value is undefined behaviour.
template <std::integral Int, std::floating_point Float>
constexpr Int SaturatingCast(Float value) {
  if (std::isnan(value)) return static_cast<Int>(kSaturatedNaN);
  constexpr long double kMin = static_cast<long double>(std::numeric_limits<Int>::min());
  constexpr long double kMax = static_cast<long double>(std::numeric_limits<Int>::max());
  const long double v = static_cast<long double>(value);
  if (v <= kMin) return std::numeric_limits<Int>::min();
  if (v >= kMax) return std::numeric_limits<Int>::max();
  return static_cast<Int>(value);
}

template <std::floating_point Float>
constexpr int32_t SaturatingToInt32(Float value) {
  return SaturatingCast<int32_t>(value);
}

}  // namespace wz
