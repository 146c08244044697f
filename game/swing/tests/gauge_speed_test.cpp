#include <gtest/gtest.h>

#include <string>

#include "engine/geometry/surface_kind.h"
#include "game/swing/swing.h"
#include "protocol/game_setup/game_level.h"

namespace wz::game {
namespace {

using enum GameLevel;

struct GaugeCase {
  std::string name;
  uint8_t club;
  uint8_t difficulty;
  GameLevel level;
  uint32_t speed;
  float distance = 100.0f;
  uint8_t power_ball = 0;
  uint8_t backspin = 0;
  uint8_t lie = SURFACE_FAIRWAY;
  uint8_t trajectory = 2;
  uint8_t curve = 2;
};

class GaugeSpeedTest : public ::testing::TestWithParam<GaugeCase> {};

TEST_P(GaugeSpeedTest, SpeedTruncatesAfterEveryStep) {
  const GaugeCase& c = GetParam();
  Game game;
  OwnPlay own;
  game.config.start.game_level = LevelNumber(c.level);
  game.shot.club = c.club;
  game.shot.lie_difficulty = c.difficulty;
  game.shot.distance_to_pin = c.distance;
  game.shot.power_ball = c.power_ball;
  game.shot.backspin = c.backspin;
  game.shot.lie = c.lie;
  own.swing.trajectory_selector = c.trajectory;
  own.swing.curve_selector = c.curve;
  ComputeGaugeSpeed(game, own);
  EXPECT_EQ(own.swing.gauge_speed, c.speed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GaugeSpeedTest,
    ::testing::Values(
        GaugeCase{"driver_normal_lie_hard", 0, 1, kHard, 64},
        GaugeCase{"spoon_perfect_lie_easy", 1, 0, kEasy, 27},          // 85*.8=68, *.4
        GaugeCase{"iron4_perfect_lie_beginner", 5, 0, kBeginner, 30},          // 76, *.4=30.4
        GaugeCase{"wood4_normal_lie", 2, 1, kHard, 70},                  // 88, *.8=70.4
        GaugeCase{"driver_poor_fairway", 0, 2, kHard, 89},               // 112, 89.6
        GaugeCase{"iron8_poor_fairway", 9, 2, kHard, 67},                // 84.5->84, 67.2
        GaugeCase{"iron8_rough", 9, 3, kHard, 59}, // 74.75->74, 59.2
        GaugeCase{"wedge_deep_bunker", 12, 6, kHard, 80},
        GaugeCase{"wedge_bunker", 12, 5, kHard, 64},
        GaugeCase{"short_putt", 13, 7, kHard, 25, 1.5f},                 // 32, *.8=25.6
        GaugeCase{"long_putt", 13, 7, kHard, 32, 1.6f},
        GaugeCase{"power_and_backspin_rough", 8, 4, kHard, 140, 100.0f, 1, 1, SURFACE_ROUGH}, // 84,67,100,140
        GaugeCase{"backspin_in_bunker", 10, 1, kHard, 67, 100.0f, 0, 1, SURFACE_BUNKER}, // 48, *1.4=67.2
        GaugeCase{"backspin_on_fairway", 8, 1, kHard, 67, 100.0f, 0, 1, SURFACE_FAIRWAY}, // 56, *1.2=67.2
        GaugeCase{"backspin_refused_for_iron5", 6, 1, kHard, 64, 100.0f, 0, 1},
        GaugeCase{"selectors_both_off_centre", 0, 1, kHard, 74, 100.0f, 0, 0, SURFACE_FAIRWAY, 0, 3}, // 76, 83, 74
        GaugeCase{"one_selector_off_centre", 0, 1, kHard, 70, 100.0f, 0, 0, SURFACE_FAIRWAY, 1, 2}), // 70.4
    [](const auto& info) { return info.param.name; });

TEST(GaugeSpeedBackspinTest, ClubsThatCannotSpinClearTheChoice) {
  for (uint8_t club : {0, 3, 4, 6, 13}) {
    Game game;
    OwnPlay own;
    game.shot.club = club;
    game.shot.backspin = 1;
    own.input.backspin_choice = 1;
    own.input.spin_allowed = 1;
    ComputeGaugeSpeed(game, own);
    EXPECT_EQ(game.shot.backspin, 0) << int{club};
    EXPECT_EQ(own.input.backspin_choice, 0);
    EXPECT_EQ(own.input.spin_allowed, 0);
  }
  Game wedge;
  OwnPlay wedge_own;
  wedge.shot.club = 11;
  wedge.shot.backspin = 1;
  ComputeGaugeSpeed(wedge, wedge_own);
  EXPECT_EQ(wedge.shot.backspin, 1);
}

}  // namespace
}  // namespace wz::game
