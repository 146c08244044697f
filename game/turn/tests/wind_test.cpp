#include <gtest/gtest.h>

#include "game/testing/fake_services.h"
#include "game/turn/turn_control.h"

namespace wz::game {
namespace {

struct WindCase {
  const char* name;
  WindState before;
  bool full;
  int speed_draw;
  int direction_draw;
  float speed;
  float direction;
};

TEST(ChangeWindTest, DrawsAndWalks) {
  const WindCase cases[] = {
      {"full", {1.0f, 1.0f}, true, 32767, 16384, 3.0f, 3.1416886f},
      {"full_wraps_at_two_pi", {1.0f, 1.0f}, true, 0, 32767, 0.0f, 0.0f},
      {"walk_down", {1.0f, 1.0f}, false, 0, 32767, 0.75f, 1.1570796f},
      {"walk_clamps_speed_high", {0.5f, 2.9f}, false, 32767, 16384, 3.0f, 0.5000048f},
      {"walk_clamps_speed_low", {0.5f, 0.1f}, false, 0, 16384, 0.0f, 0.5000048f},
      // -0.1 becomes 2 pi - 0.1.
      {"walk_below_zero_wraps", {0.05707963f, 1.0f}, false, 16384, 0, 1.0000076f, 6.1831855f},
      {"walk_past_two_pi_wraps", {6.2f, 1.0f}, false, 16384, 32767, 1.0000076f, 0.0738940f},
  };
  for (const WindCase& c : cases) {
    wz::testing::ScriptedRandom random{c.speed_draw, c.direction_draw};
    Game game;
    game.wind = c.before;
    ChangeWind(game, random, c.full);
    EXPECT_NEAR(game.wind.speed, c.speed, 1e-5) << c.name;
    EXPECT_NEAR(game.wind.direction, c.direction, 1e-5) << c.name;
    EXPECT_EQ(random.Remaining(), 0u) << c.name;
  }
}

TEST(TickWindTest, MasterWalksTheWindEveryFourSeconds) {
  testing::FakeServices fake;
  Game game;
  game.wind = {1.0f, 1.0f};
  game.last_wind_change = fake.clock.TimeMs();
  fake.clock.Advance(4000);
  TickWind(game, fake.services);
  EXPECT_TRUE(fake.outbox.winds.empty());

  fake.clock.Advance(1);
  fake.random.Push(32767);
  fake.random.Push(16384);
  TickWind(game, fake.services);
  ASSERT_EQ(fake.outbox.winds.size(), 1u);
  EXPECT_EQ(fake.outbox.winds[0], game.wind);
  EXPECT_EQ(game.wind.speed, 1.25f);
  EXPECT_EQ(game.last_wind_change, fake.clock.TimeMs());
}

TEST(TickWindTest, OtherGamesLeaveTheWindAlone) {
  testing::FakeServices fake;
  Game game;
  game.config.start.my_no = 1;
  fake.clock.Advance(10000);
  TickWind(game, fake.services);  // a draw here would throw
  EXPECT_TRUE(fake.outbox.winds.empty());
}

}  // namespace
}  // namespace wz::game
