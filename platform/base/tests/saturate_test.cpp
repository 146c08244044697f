#include "platform/base/saturate.h"

#include <gtest/gtest.h>

#include <limits>

namespace wz {
namespace {

struct SaturateCase {
  double input;
  int32_t expected;
};

TEST(SaturateTest, ConvertsTruncatingAndClamping) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const SaturateCase cases[] = {
      {0.0, 0},
      {1.9, 1},
      {-1.9, -1},
      {2147483647.0, 2147483647},
      {2147483648.0, 2147483647},
      {1e300, 2147483647},
      {kInf, 2147483647},
      {-2147483648.0, -2147483647 - 1},
      {-2147483649.5, -2147483647 - 1},
      {-kInf, -2147483647 - 1},
      {std::numeric_limits<double>::quiet_NaN(), kSaturatedNaN},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SaturatingToInt32(c.input), c.expected) << c.input;
  }
}

TEST(SaturateTest, WorksForNarrowTypesAndFloats) {
  EXPECT_EQ(SaturatingCast<uint8_t>(300.0f), 255);
  EXPECT_EQ(SaturatingCast<uint8_t>(-3.0f), 0);
  EXPECT_EQ(SaturatingCast<int16_t>(-40000.0), -32768);
  EXPECT_EQ(SaturatingCast<uint32_t>(std::numeric_limits<float>::quiet_NaN()), 0u);
}

}  // namespace
}  // namespace wz
