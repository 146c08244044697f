#include <gtest/gtest.h>

#include <cstdint>

#include "protocol/game_setup/game_level.h"
#include "protocol/game_setup/game_mode.h"

namespace wz {
namespace {

// The numbers are what the room records, Start.ini and the reports carry: they never move.
TEST(GameSetupTest, LevelsAndModesCompareWithTheNumbersRecordsCarry) {
  static_assert(kGameLevelCount == 3 && kGameModeCount == 3);
  const uint8_t wire_level = 2;
  const int32_t start_level = 1;
  EXPECT_TRUE(wire_level == GameLevel::kBeginner);
  EXPECT_TRUE(GameLevel::kEasy == start_level);
  EXPECT_TRUE(start_level != GameLevel::kBeginner);
  EXPECT_FALSE(int32_t{-254} == GameLevel::kBeginner);  // no wrap to a byte
  EXPECT_TRUE(int32_t{0} == GameMode::kStrokePlay);
  EXPECT_TRUE(uint8_t{2} == GameMode::kVegas);
  EXPECT_EQ(LevelNumber(GameLevel::kHard), 0);
  EXPECT_EQ(ModeNumber(GameMode::kSkins), 1);
}

}  // namespace
}  // namespace wz
