#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/angles.h"
#include "game/records/swing_kind.h"
#include "game/swing/swing.h"
#include "game/testing/fake_services.h"
#include "protocol/game_setup/game_level.h"

namespace wz::game {
namespace {

using enum GameLevel;

// A shot with the gauge at 100 units per second: the first click stops it at `first` units, the
// second on its way back at `second`.
struct ShotCase {
  std::string name;
  uint8_t club;
  uint8_t difficulty;
  GameLevel level;
  double first;
  double second;
  std::vector<int> draws;
  float speed;
  float angle;
  float direction;
  float curve;
  uint8_t swing_kind;
  uint8_t trajectory = 2;
  uint8_t curve_selector = 2;
  float slope_along = 0.0f;
  float slope_across = 0.0f;
  uint8_t power_ball = 0;
};

class ComputeShotTest : public ::testing::TestWithParam<ShotCase> {};

TEST_P(ComputeShotTest, ClicksBecomeTheShot) {
  const ShotCase& c = GetParam();
  testing::FakeServices fake;
  for (int draw : c.draws) fake.random.Push(draw);
  Game game;
  SwingState swing;
  game.config.start.game_level = LevelNumber(c.level);
  game.shot.club = c.club;
  game.shot.swing_kind = static_cast<uint8_t>(kClubSwingKinds[c.club]);
  game.shot.lie_difficulty = c.difficulty;
  game.shot.slope_along = c.slope_along;
  game.shot.slope_across = c.slope_across;
  game.shot.power_ball = c.power_ball;
  swing.trajectory_selector = c.trajectory;
  swing.curve_selector = c.curve_selector;
  swing.gauge_speed = 100;
  swing.gauge_start = 5000;
  swing.first_click = 5000 + static_cast<uint32_t>(c.first * 10);
  swing.second_click = swing.first_click + static_cast<uint32_t>((c.first - c.second) * 10);

  const std::optional<SwungShot> swung =
      ComputeShot(game.shot, swing, game.wind, LevelNumber(c.level), fake.random);
  ASSERT_TRUE(swung.has_value());
  const ShotRecord& shot = swung->shot;

  EXPECT_NEAR(shot.ball_speed, c.speed, 1e-3);
  EXPECT_NEAR(shot.launch_angle, c.angle, 1e-3);
  EXPECT_NEAR(shot.direction_offset, c.direction, 1e-3);
  EXPECT_NEAR(shot.curve, c.curve, 1e-3);
  EXPECT_EQ(shot.swing_kind, c.swing_kind);
  EXPECT_EQ(fake.random.Remaining(), 0u) << "every scripted draw is used";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComputeShotTest,
    ::testing::Values(
        // Perfect clicks give the club's own speed and angle; a wood draws nothing then.
        ShotCase{"perfect_driver_from_perfect_lie", 0, 0, kHard, 105, 15, {}, 114.1f, 10, 0, 0,
                 SWING_DRIVER},
        // Off a perfect lie the driver loses most of its speed.
        ShotCase{"driver_from_normal_lie", 0, 1, kHard, 105, 15, {}, 22.82f, 10, 0, 0, SWING_DRIVER},
        ShotCase{"perfect_iron", 8, 1, kHard, 105, 15, {9}, 67.4f, 25.35f, 0, 0, SWING_IRON},
        // First click 2 units late, inside the tolerance: only the k1 loss (k1 0.025 x 0.7).
        ShotCase{"first_click_inside_tolerance", 8, 1, kHard, 107, 15, {9}, 65.0410f, 25.35f, 0, 0,
                 SWING_IRON},
        // 10 units late, outside T1 = 6 x 1.3: (1 - k1 T1) v f1 (1 - k2 e1).
        ShotCase{"first_click_outside_tolerance", 8, 1, kHard, 115, 15, {9}, 15.7140f, 25.35f, 0, 0,
                 SWING_IRON},
        // Second click 2 units late, inside T2 = 5.2: direction g x s2, curve a tenth of it.
        ShotCase{"second_click_inside_tolerance", 8, 1, kHard, 105, 17, {7}, 67.4f, 25.35f, 9, 1,
                 SWING_IRON},
        ShotCase{"second_click_curve_sign_drawn", 8, 1, kHard, 105, 17, {4}, 67.4f, 25.35f, 9, -1,
                 SWING_IRON},
        // A second click above 30 counts 15: the miss halves the speed on top of the error loss.
        ShotCase{"second_click_above_30", 8, 1, kHard, 105, 35, {0, 7}, 5.8975f, 0.5625f, 40.5f,
                 4.5f, SWING_IRON},
        // Below 0 the full error counts; the speed falls to its floor and the angle to 0.
        ShotCase{"second_click_below_0", 8, 1, kHard, 105, -5, {32767, 2}, 0.005f, 0, -12.15f,
                 -1.35f, SWING_IRON},
        // A long club 20 units late: overswing, 40% speed and a missed swing.
        ShotCase{"overswing_driver", 0, 0, kHard, 125, 15, {3}, 42.0801f, 10, 0, 0, SWING_MISSED},
        ShotCase{"overswing_iron_halves_angle", 8, 1, kHard, 125, 15, {9}, 24.8564f, 12.675f, 0, 0,
                 SWING_MISSED},
        // A wedge 55 units late is no overswing, but more than 50 marks a missed swing.
        ShotCase{"late_wedge", 11, 1, kHard, 160, 15, {9}, 21.9225f, 35.1f, 0, 0, SWING_MISSED},
        ShotCase{"putt_on_green_draws_nothing", 13, 7, kHard, 105, 15, {}, 15.6f, 0, 0, 0, SWING_PUTT},
        ShotCase{"putt_off_green_wobbles", 13, 1, kHard, 105, 15, {32767}, 7.8f, 0, 15, 0, SWING_PUTT},
        ShotCase{"iron_from_rough", 8, 4, kHard, 105, 15, {9}, 59.986f, 25.35f, 0, 0, SWING_IRON},
        ShotCase{"iron_from_bunker", 8, 5, kHard, 105, 15, {9}, 47.18f, 25.35f, 0, 0, SWING_IRON},
        ShotCase{"wedge_from_deep_bunker", 12, 6, kHard, 105, 15, {9}, 16.6f, 37.7f, 0, 0, SWING_LOFT},
        ShotCase{"selectors_high_and_left", 8, 1, kHard, 105, 15, {9}, 60.0534f, 30.42f, 0, -4,
                 SWING_IRON, 4, 0},
        ShotCase{"selector_low_only", 8, 1, kHard, 105, 15, {9}, 64.03f, 22.815f, 0, 0, SWING_IRON,
                 1, 2},
        // A wood on a rough slope: angle from the slope, slope clamped, speed cut for both.
        ShotCase{"wood_on_slope", 0, 3, kHard, 105, 15, {}, 12.04896f, 13, -24, 0, SWING_DRIVER, 2, 2,
                 0.3f, -0.6f},
        ShotCase{"iron_on_side_slope", 8, 1, kHard, 105, 15, {9}, 53.92f, 23.35f, 8, 0, SWING_IRON, 2,
                 2, -0.2f, 0.2f},
        // A steep side slope: the direction offset stops at 45 degrees, the speed halves.
        ShotCase{"direction_capped_at_45", 8, 1, kHard, 105, 15, {9}, 33.7f, 25.35f, 45, 0,
                 SWING_IRON, 2, 2, 0, 1.5f},
        // The easier levels halve the side errors; the power ball adds a fifth.
        ShotCase{"beginner_power_ball", 8, 1, kBeginner, 105, 17, {9}, 80.88f, 25.35f, 4.5f, 0.5f,
                 SWING_IRON, 2, 2, 0, 0, 1},
        ShotCase{"hard_power_ball", 0, 0, kHard, 105, 15, {}, 148.33f, 10, 0, 0, SWING_DRIVER, 2,
                 2, 0, 0, 1}),
    [](const auto& info) { return info.param.name; });

TEST(ComputeShotWindTest, WindComesFromTheSharedWind) {
  testing::FakeServices fake;
  Game game;
  SwingState swing;
  game.shot.club = 0;
  swing.gauge_speed = 100;
  swing.first_click = 1050;
  swing.second_click = 1950;
  game.wind = {kHalfPi, 2.0f};
  const auto swung = ComputeShot(game.shot, swing, game.wind, game.config.start.game_level, fake.random);
  ASSERT_TRUE(swung.has_value());
  EXPECT_NEAR(swung->shot.wind.x, -1.2f, 1e-6);
  EXPECT_EQ(swung->shot.wind.y, 0.0f);
  EXPECT_NEAR(swung->shot.wind.z, 0.0f, 1e-6);
  EXPECT_EQ(swung->second_click_error, 0.0f);
}

TEST(ComputeShotWindTest, SecondClickErrorIsKeptWithItsCap) {
  testing::FakeServices fake;
  fake.random.Push(0);
  fake.random.Push(0);
  Game game;
  SwingState swing;
  game.shot.club = 8;
  game.shot.lie_difficulty = 1;
  swing.gauge_speed = 100;
  swing.first_click = 1050;
  swing.second_click = 1050 + 500;  // back to 55: an error of 40, kept as 15
  const auto swung = ComputeShot(game.shot, swing, game.wind, game.config.start.game_level, fake.random);
  ASSERT_TRUE(swung.has_value());
  EXPECT_EQ(swung->second_click_error, 15.0f);
  EXPECT_EQ(swung->shot.first_click_error, 0.0f);
}

TEST(ComputeShotWindTest, AClubOutsideTheBagMakesNoShot) {
  testing::FakeServices fake;
  Game game;
  SwingState swing;
  game.shot.club = kClubCount;
  EXPECT_FALSE(ComputeShot(game.shot, swing, game.wind, game.config.start.game_level, fake.random).has_value());
}

}  // namespace
}  // namespace wz::game
