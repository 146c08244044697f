#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/geometry/surface_kind.h"
#include "game/records/club_table.h"
#include "game/swing/swing.h"
#include "game/testing/fake_services.h"

namespace wz::game {
namespace {

struct ClubCase {
  uint8_t lie;
  uint8_t difficulty;
  float distance;
  uint8_t club_before;
  uint8_t club;
};

TEST(ChooseClubTest, ClubByDistanceAndLie) {
  const std::vector<ClubCase> cases = {
      {SURFACE_TEE, 1, 250, 0, 1},      {SURFACE_TEE, 1, 210, 0, 2},
      {SURFACE_TEE, 1, 180, 0, 4},      {SURFACE_TEE, 1, 150, 0, 7},
      {SURFACE_TEE, 1, 110, 0, 10},     {SURFACE_TEE, 1, 60, 0, 11},
      {SURFACE_TEE, 1, 50, 5, 5},       // the tee ladder ends above 50 yards
      {SURFACE_TEE, 0, 240, 5, 0},      // only the perfect lie takes the driver
      {SURFACE_TEE, 0, 235, 5, 1},
      {SURFACE_TEE, 0, 30, 5, 5},
      {SURFACE_FAIRWAY, 2, 300, 0, 3},  {SURFACE_FAIRWAY, 1, 170, 0, 5},
      {SURFACE_FAIRWAY, 1, 106, 0, 10}, {SURFACE_FAIRWAY, 1, 50, 0, 12},
      {SURFACE_ROUGH, 3, 200, 0, 6},    {SURFACE_ROUGH, 4, 120, 0, 9},
      {SURFACE_ROUGH, 3, 91, 0, 10},    {SURFACE_ROUGH, 3, 20, 0, 12},
      {SURFACE_BUNKER, 5, 200, 0, 12},
      {SURFACE_GREEN, 7, 200, 13, 13},  // the putter stays
  };
  for (const ClubCase& c : cases) {
    testing::RecordingHooks hooks;
    Game game;
    game.shot.lie = c.lie;
    game.shot.lie_difficulty = c.difficulty;
    game.shot.distance_to_pin = c.distance;
    game.shot.club = c.club_before;
    ChooseClub(game, hooks);
    EXPECT_EQ(game.shot.club, c.club) << "lie " << int{c.lie} << " at " << c.distance;
    EXPECT_EQ(hooks.log, std::vector<std::string>{"present"});
  }
}

TEST(PowerHintTest, MarkForTheShortClubs) {
  struct Case {
    uint8_t club;
    float distance;
    int32_t mark;
  };
  const std::vector<Case> cases = {
      {12, 49.0f, 8},   // (49 + 3) / 6
      {12, 20.0f, 3},   // 23 / 6
      {11, 30.0f, 3},   // 36 / 12
      {11, 200.0f, 8},  // capped
      {13, 0.5f, 1},    // 1 / 3 = 0, at least 1
      {13, 11.5f, 4},   // 12 / 3
      {5, 10.0f, 8},    // other clubs
  };
  for (const Case& c : cases) {
    Game game;
    SwingState swing;
    game.shot.club = c.club;
    game.shot.distance_to_pin = c.distance;
    swing.power_hint_mark = 0;
    ComputePowerHint(game, swing);
    EXPECT_EQ(swing.power_hint_mark, c.mark) << int{c.club} << " at " << c.distance;
  }
}

TEST(GreenSlopeTest, SamplesAcrossAndAlongTheAimLine) {
  testing::FakeCourse course;
  // The green rises 0.5 yards per yard to one side and falls 0.25 per yard toward the hole.
  course.Add({-50, 0, 50, 200, SURFACE_GREEN, 10.0f, 0.5f, -0.25f});
  Game game;
  game.shot.aim_point = {0.0f, 0.0f, 100.0f};
  SwingState swing;
  SampleGreenSlope(game, swing, course, {0.0f, 0.0f, 90.0f}, {0.0f, 0.0f, 110.0f});
  // Across: the side points lie 0.06 yards apart in x, 0.03 of height -> 0.03 x 2000 = 60.
  EXPECT_NEAR(std::abs(swing.green_slope[0]), 60, 1);
  // Along: behind minus ahead = 0.06 x 0.25 x 2000 = 30.
  EXPECT_NEAR(swing.green_slope[1], 30, 1);
  EXPECT_EQ(course.queries, 4);
}

TEST(ClubTableTest, SwingKindsAndGroups) {
  EXPECT_EQ(kClubTable[0].nickname, "Driver");
  EXPECT_EQ(kClubTable[13].code, "P ");
  EXPECT_EQ(kClubTable[12].column[kClubBallSpeed], 33.2f);
  EXPECT_EQ(kClubSwingKinds[3], SWING_DRIVER);
  EXPECT_EQ(kClubSwingKinds[4], SWING_IRON);
  EXPECT_EQ(kClubSwingKinds[12], SWING_LOFT);
  EXPECT_EQ(kClubSwingKinds[13], SWING_PUTT);
}

}  // namespace
}  // namespace wz::game
