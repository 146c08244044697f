#include "platform/base/rand15.h"

#include <gtest/gtest.h>

#include <vector>

#include "test_support/scripted_random.h"

namespace wz {
namespace {

std::vector<int> Draw(RandomSource& r, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(r.Rand15());
  return out;
}

TEST(Rand15Test, FirstValuesForKnownSeeds) {
  Rand15Generator generator;
  generator.SeedRand(1);
  EXPECT_EQ(Draw(generator, 5), (std::vector<int>{41, 18467, 6334, 26500, 19169}));
  generator.SeedRand(12345);
  EXPECT_EQ(Draw(generator, 5), (std::vector<int>{7584, 19164, 25795, 22125, 5828}));
}

TEST(Rand15Test, StaysInFifteenBits) {
  Rand15Generator generator(0xDEADBEEFu);
  for (int i = 0; i < 100000; ++i) {
    const int v = generator.Rand15();
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 32767);
  }
}

TEST(Rand15Test, ScriptedDrawsComeInOrderAndAnExtraDrawFails) {
  testing::ScriptedRandom scripted{5, 32767, 0};
  EXPECT_EQ(Draw(scripted, 3), (std::vector<int>{5, 32767, 0}));
  EXPECT_THROW(scripted.Rand15(), std::logic_error);
}

}  // namespace
}  // namespace wz
