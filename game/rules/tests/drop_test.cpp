#include <gtest/gtest.h>

#include "game/rules/ball_stopped.h"
#include "rules_fixture.h"

namespace wz::game {
namespace {

using testing::FakeCourse;
using testing::RulesGame;

// Ground along z from the start point at z 0 toward the hole (x from -50 to 50): fairway up to
// 44; a cart way 44..56 for x from -4, rough beside it; rough 56..60; a bunker 60..70; water
// 70..90; another green 90..110; out of bounds from x 50.
FakeCourse DropCourse() {
  FakeCourse course;
  course.Add({-50, 90, 50, 110, SURFACE_OTHER_GREEN, 3.0f});
  course.Add({-50, 70, 50, 90, SURFACE_WATER, 1.0f});
  course.Add({-50, 60, 50, 70, SURFACE_BUNKER, 1.5f});
  course.Add({-50, 56, 50, 60, SURFACE_ROUGH, 2.0f});
  course.Add({-4, 44, 50, 56, SURFACE_WAY, 2.5f});
  course.Add({-50, 44, -4, 56, SURFACE_ROUGH, 2.0f});
  course.Add({-50, -10, 50, 44, SURFACE_FAIRWAY, 2.2f});
  course.Add({50, -10, 200, 200, SURFACE_OUT_OF_BOUNDS, 0.5f});
  return course;
}

struct DropCase {
  const char* name;
  Vector3 ball;
  SurfaceKind lie;
  int16_t strokes;
  Vector3 dropped;
  SurfaceKind dropped_lie;
  int16_t strokes_after;
  float start_x = 0.0f;  // the start point is (start_x, 2.2, 0), on the fairway
};

TEST(ApplyDropTest, MovesTheBallToWhereItIsPlayedFrom) {
  const std::vector<DropCase> cases = {
      // 1-yard steps through water and bunker; 59 is rough and 58 confirms it.
      {"other green walks back in 1-yard steps", {0, 3, 95}, SURFACE_OTHER_GREEN, 2, {0, 2, 58},
       SURFACE_ROUGH, 2},
      // 5-yard steps: 75, 70 water, 65, 60 bunker, 55 and 50 rough: never in the bunker.
      {"water walks back in 5-yard steps past the bunker", {-10, 1, 80}, SURFACE_WATER, 2,
       {-10, 2, 50}, SURFACE_ROUGH, 3, -10},
      // The walk ends at 50 on the cart way; its drop finds the rough 5 yards away at 60 degrees.
      {"a walk onto the cart way gets the cart way drop", {0, 1, 80}, SURFACE_WATER, 2,
       {-4.330127f, 2, 47.5f}, SURFACE_ROUGH, 3},
      {"cart way moves to fairway nearby", {10, 2.5f, 46}, SURFACE_WAY, 2, {10, 2.2f, 43},
       SURFACE_FAIRWAY, 2},
      {"out of bounds goes back to the start", {60, 0.5f, 100}, SURFACE_OUT_OF_BOUNDS, 2,
       {0, 2.2f, 0}, SURFACE_FAIRWAY, 3, 0},
      {"a penalty never passes twice par", {-10, 1, 80}, SURFACE_WATER, 8, {-10, 2, 50},
       SURFACE_ROUGH, 8, -10},
      {"a fairway ball stays", {0, 2.2f, 20}, SURFACE_FAIRWAY, 2, {0, 2.2f, 20},
       SURFACE_FAIRWAY, 2},
  };
  for (const DropCase& c : cases) {
    FakeCourse course = DropCourse();
    Game game = RulesGame(1, 0);
    game.players[0].ball = Vector3(c.start_x, 2.2f, 0.0f);
    game.players[0].strokes_this_hole = c.strokes;
    game.shot.start_lie = SURFACE_FAIRWAY;
    game.shot.ball = c.ball;
    game.shot.lie = static_cast<uint8_t>(c.lie);
    ApplyDrop(game, course);
    EXPECT_NEAR(game.shot.ball.x, c.dropped.x, 1e-3) << c.name;
    EXPECT_NEAR(game.shot.ball.z, c.dropped.z, 1e-3) << c.name;
    EXPECT_EQ(game.shot.ball.y, c.dropped.y) << c.name;
    EXPECT_EQ(game.shot.lie, c.dropped_lie) << c.name;
    EXPECT_EQ(game.players[0].strokes_this_hole, c.strokes_after) << c.name;
  }
}

TEST(ApplyDropTest, AWalkWithNoLegalGroundFallsBackToTheStart) {
  FakeCourse course;
  course.Add({-50, 50, 50, 200, SURFACE_WATER, 1.0f});
  course.Add({-50, -10, 50, 50, SURFACE_BUNKER, 1.0f});
  Game game = RulesGame(1, 0);
  game.players[0].ball = Vector3(0.0f, 1.0f, 0.0f);
  game.shot.start_lie = SURFACE_BUNKER;
  game.shot.ball = Vector3(0.0f, 1.0f, 120.0f);
  game.shot.lie = SURFACE_WATER;
  ApplyDrop(game, course);
  EXPECT_EQ(game.shot.ball, Vector3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(game.shot.lie, SURFACE_BUNKER);
  // The walk ends a couple of steps past the start point.
  EXPECT_LT(course.queries, 40);
}

TEST(ApplyDropTest, BallOnTheStartPointInWaterNeedsNoWalk) {
  FakeCourse course;
  course.Add({-50, -10, 50, 200, SURFACE_WATER, 1.0f});
  Game game = RulesGame(1, 0);
  game.players[0].ball = Vector3(3.0f, 1.0f, 7.0f);
  game.shot.start_lie = SURFACE_FAIRWAY;
  game.shot.ball = Vector3(3.0f, 1.0f, 7.0f);
  game.shot.lie = SURFACE_WATER;
  ApplyDrop(game, course);
  EXPECT_EQ(game.shot.ball, Vector3(3.0f, 1.0f, 7.0f));
  EXPECT_EQ(game.shot.lie, SURFACE_FAIRWAY);
}

TEST(ApplyDropTest, CartWayWithNothingPlayableNearbyKeepsTheBall) {
  FakeCourse course;
  course.Add({-100, -100, 100, 100, SURFACE_WAY, 1.0f});
  Game game = RulesGame(1, 0);
  game.shot.ball = Vector3(0.0f, 1.0f, 0.0f);
  game.shot.lie = SURFACE_WAY;
  ApplyDrop(game, course);
  EXPECT_EQ(game.shot.ball, Vector3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(game.shot.lie, SURFACE_WAY);
}

}  // namespace
}  // namespace wz::game
