#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/flight/ball_flight.h"
#include "game/flight/fixtures/test_hole.h"
#include "game/flight/surface_table.h"
#include "game/swing/swing.h"
#include "protocol/game_setup/game_level.h"

namespace wz::game {
namespace {

// Endless ground of one kind on the plane y = base + slope * z, every point visible.
class PlaneCourse final : public FlightCourse {
 public:
  PlaneCourse(SurfaceKind kind, float slope = 0.0f) : kind_(kind), slope_(slope) {}

  bool TestObstacleHit(const Vector3&, const Vector3&, Vector3&, Vector3&, char&) override {
    return false;
  }
  bool TraceTerrain(const Vector3& from, const Vector3& to, Vector3& hit, Vector3& normal,
                    uint16_t& group) override {
    if (to.y > Height(to.z)) return false;
    hit = Vector3(to.x, Height(to.z), to.z);
    normal = Normal();
    group = 0;
    return from.y >= Height(from.z);
  }
  bool QueryTerrain(Vector3& point, Vector3& normal, uint16_t& group) override {
    point.y = Height(point.z);
    normal = Normal();
    group = 0;
    return true;
  }
  bool DropToTerrain(Vector3& point) override {
    point.y = Height(point.z);
    return true;
  }
  bool IsOverTerrain(const Vector3&) override { return true; }
  SurfaceKind SurfaceKindOfGroup(uint16_t) override { return kind_; }
  bool IsPointVisible(const Vector3&, int32_t& x, int32_t& y, float& depth) override {
    x = 400;
    y = 300;
    depth = reported_depth;
    return true;
  }

  float reported_depth = 12.0f;

 private:
  float Height(float z) const { return RoundToFloat(1.0 + double{slope_} * z); }
  Vector3 Normal() const { return Normalize(Vector3(0.0f, 1.0f, -slope_)); }

  SurfaceKind kind_;
  float slope_;
};

Game PuttGame(float ball_z, float pin_x, float pin_z, float speed) {
  Game game;
  game.config.start.game_level = LevelNumber(GameLevel::kEasy);
  game.hole.par = 4;
  game.match.player_count = 1;
  game.players[0].strokes_this_hole = 2;
  game.pin.position = Vector3(pin_x, 1.0f, pin_z);
  ShotRecord& s = game.shot;
  s.club = kPutter;
  s.ball = Vector3(0.0f, 1.0f, ball_z);
  s.aim_point = Vector3(0.0f, 1.0f, pin_z);
  s.distance_to_pin = DistanceXZ(s.ball, game.pin.position);
  s.ball_speed = speed;
  return game;
}

struct Flown {
  FlightState flight;
  Trajectory path;
};

// Flies the game's shot and keeps the result in the game, as the playback does.
Flown Fly(Game& game, FlightCourse& course, uint8_t spare = 0) {
  const ShotFlight flown = SimulateFlight(FlightInputsOf(game, game.shot, spare), course);
  ApplyFlightResult(flown.result, game.shot);
  game.last_flight_surface = flown.result.last_surface;
  return {flown.flight, flown.path};
}

TEST(StartFlightTest, SoftShortPuttsStepMoreSlowly) {
  struct Case {
    float distance;
    float speed;
    float step;
  };
  for (const Case& c : {Case{4.9f, 3.1f, 0.06f}, Case{5.0f, 3.1f, 0.05f},
                        Case{4.9f, 3.13f, 0.05f}, Case{1.0f, 0.5f, 0.06f}}) {
    ShotRecord shot;
    shot.distance_to_pin = c.distance;
    shot.ball_speed = c.speed;
    shot.aim_point = Vector3(0.0f, 0.0f, 5.0f);
    FlightState flight;
    StartFlight(shot, 0, flight);
    EXPECT_EQ(flight.time_step, c.step) << c.distance << " " << c.speed;
  }
}

TEST(StartFlightTest, VerticalSpeedIsSineTimesHorizontalSpeed) {
  ShotRecord shot;
  shot.ball = Vector3(0.0f, 2.0f, 0.0f);
  shot.aim_point = Vector3(0.0f, 0.0f, 100.0f);
  shot.ball_speed = 100.0f;
  shot.launch_angle = 30.0f;
  shot.distance_to_pin = 100.0f;
  FlightState flight;
  StartFlight(shot, 0, flight);
  EXPECT_NEAR(flight.velocity.y, std::sin(std::numbers::pi / 6) * std::cos(std::numbers::pi / 6) * 100.0, 1e-3);
  EXPECT_NEAR(flight.velocity.z, std::cos(std::numbers::pi / 6) * 100.0, 1e-3);
  EXPECT_EQ(flight.position.y, RoundToFloat(2.0 + double{0.01f}));
  EXPECT_EQ(flight.rolling, 0);
}

TEST(StartFlightTest, AimOnTheBallGoesDownTheHoleWithoutNaN) {
  Game game = PuttGame(10.0f, 0.0f, 40.0f, 6.0f);
  game.shot.aim_point = game.shot.ball;
  game.shot.aim_point.y = 5.0f;
  PlaneCourse course(SURFACE_GREEN);
  const Flown flown = Fly(game, course);
  EXPECT_EQ(flown.flight.direction, Vector3(0.0f, 0.0f, 1.0f));
  for (int32_t i = 0; i <= flown.path.last_index; ++i) {
    EXPECT_TRUE(std::isfinite(flown.path.points[static_cast<size_t>(i)].position.z)) << i;
  }
  EXPECT_GT(game.shot.ball.z, 10.5f);
}

TEST(SimulateFlightTest, ADepthOfZeroIsNeverStored) {
  Game game = PuttGame(10.0f, 0.0f, 40.0f, 3.0f);
  PlaneCourse course(SURFACE_GREEN);
  course.reported_depth = 0.0f;
  const Flown flown = Fly(game, course);
  for (int32_t i = 0; i <= flown.path.last_index; ++i) {
    EXPECT_EQ(flown.path.points[static_cast<size_t>(i)].depth, 1.0f) << i;
  }
}

TEST(SimulateFlightTest, ShortPuttUsesTheEnlargedCup) {
  // The pin lies 0.095 beside the line: outside the level-0 cup of 0.08 but inside 0.08 x 1.3.
  for (const float start : {9.1f, 8.9f}) {
    Game game = PuttGame(start, 0.095f, 10.0f, 1.5f);
    game.config.start.game_level = LevelNumber(GameLevel::kHard);
    PlaneCourse course(SURFACE_GREEN);
    Fly(game, course);
    EXPECT_EQ(game.shot.holed, start > 9.0f ? 1 : 0) << start;
  }
}

TEST(SimulateFlightTest, LipOutTurnsForThreeOrFiveStepsAndNeverDrops) {
  struct Case {
    float speed;
    int turns;
  };
  // Halved speeds: 2.5 is below twice the capture speed (4.5), 6 is not.
  for (const Case& c : {Case{5.0f, 5}, Case{12.0f, 3}}) {
    Game game = PuttGame(0.0f, 0.02f, 20.0f, c.speed);
    game.pin.position.z = 0.0f;
    // The ball reaches the pin's z at a step end: start the putt so that one step ends there.
    game.shot.ball.z = RoundToFloat(-double{c.speed} * 0.05 * 3);
    PlaneCourse course(SURFACE_GREEN);
    const Flown flown = Fly(game, course);
    EXPECT_EQ(flown.flight.lipped_out, 1);
    EXPECT_EQ(game.shot.holed, 0);
    int turns = 0;
    for (int32_t i = 2; i <= flown.path.last_index; ++i) {
      const Vector3& a = flown.path.points[static_cast<size_t>(i - 2)].position;
      const Vector3& b = flown.path.points[static_cast<size_t>(i - 1)].position;
      const Vector3& p = flown.path.points[static_cast<size_t>(i)].position;
      if (a == b || b == p) continue;
      const double before = std::atan2(double{b.x} - a.x, double{b.z} - a.z);
      const double after = std::atan2(double{p.x} - b.x, double{p.z} - b.z);
      if (std::fabs(after - before) > 0.15) ++turns;
    }
    EXPECT_EQ(turns, c.turns) << c.speed;
  }
}

TEST(SimulateFlightTest, BallThatNeverStopsEndsAtTheLastPoint) {
  Game game = PuttGame(0.0f, 0.0f, 500.0f, 10.0f);
  PlaneCourse course(SURFACE_WAY, -0.6f);
  const Flown flown = Fly(game, course);
  EXPECT_EQ(flown.path.last_index, kTrajectoryPoints - 1);
  EXPECT_EQ(flown.path.points[298].position, flown.path.points[299].position);
  EXPECT_EQ(flown.flight.stopped, 0);
}

TEST(SimulateFlightTest, FlyingOffTheGridStopsOutOfBoundsAndKeepsTheLastContact) {
  auto hole = BuildTestHole();
  Game game = TestHoleGame(*hole);
  game.shot.ball = Vector3(0.0f, hole->GroundY(0.0f, 600.0f), 600.0f);
  game.shot.aim_point = Vector3(0.0f, 0.0f, 800.0f);
  game.shot.ball_speed = 114.0f;
  game.shot.launch_angle = 10.0f;
  const Flown flown = Fly(game, hole->Flight());
  EXPECT_EQ(game.shot.lie, SURFACE_OUT_OF_BOUNDS);
  EXPECT_EQ(flown.path.points[static_cast<size_t>(flown.path.last_index)].surface,
            SURFACE_OUT_OF_BOUNDS);
  EXPECT_EQ(flown.flight.surface, 0);  // the stop at the edge is no ground contact
  EXPECT_GE(game.shot.ball.z, 700.0f);
}

TEST(SimulateFlightTest, WindActsOnlyUntilTheFirstLanding) {
  Game game = PuttGame(0.0f, 0.0f, 200.0f, 40.0f);
  game.shot.club = 8;
  game.shot.launch_angle = 25.0f;
  game.shot.wind = Vector3(1.0f, 0.0f, 0.0f);
  PlaneCourse course(SURFACE_FAIRWAY);
  const Flown flown = Fly(game, course);
  EXPECT_EQ(flown.flight.wind_step, Vector3());
  // A putt never flies, so wind never touches it.
  Game calm = PuttGame(0.0f, 0.0f, 20.0f, 5.0f);
  Game windy = calm;
  windy.shot.wind = Vector3(3.0f, 0.0f, 0.0f);
  EXPECT_EQ(Fly(calm, course).path.points[20].position,
            Fly(windy, course).path.points[20].position);
}

TEST(SimulateFlightTest, StrokeCapEndsTheHole) {
  struct Case {
    int16_t strokes;
    SurfaceKind ground;
    uint8_t holed;
  };
  // Par 4: the cap is 8 strokes; one short of it, water or out of bounds reaches it.
  for (const Case& c :
       {Case{8, SURFACE_GREEN, 1}, Case{7, SURFACE_GREEN, 0}, Case{7, SURFACE_WATER, 1},
        Case{7, SURFACE_OUT_OF_BOUNDS, 1}, Case{6, SURFACE_WATER, 0}}) {
    Game game = PuttGame(0.0f, 0.0f, 50.0f, 2.0f);
    game.players[0].strokes_this_hole = c.strokes;
    PlaneCourse course(c.ground);
    Fly(game, course);
    EXPECT_EQ(game.shot.holed, c.holed) << c.strokes << " " << c.ground;
    EXPECT_EQ(game.shot.gave_up, c.holed) << c.strokes << " " << c.ground;
  }
}

TEST(SimulateFlightTest, RecordsWhereTheFlightEndedForTheNextLie) {
  Game game = PuttGame(0.0f, 0.0f, 50.0f, 2.0f);
  PlaneCourse course(SURFACE_WATER);
  Fly(game, course);
  EXPECT_EQ(game.last_flight_surface, SURFACE_WATER);
}

TEST(BackspinTest, ShooterDecidesTheLevelZeroCancelAndEveryGameFollows) {
  struct Case {
    GameLevel level;
    float second_click_error;
    uint8_t spare;
  };
  for (const Case& c : {Case{GameLevel::kHard, 12.0f, 1}, Case{GameLevel::kHard, -12.0f, 1},
                        Case{GameLevel::kHard, 10.0f, 0}, Case{GameLevel::kEasy, 20.0f, 0},
                        Case{GameLevel::kBeginner, 20.0f, 0}}) {
    Game shooter;
    shooter.config.start.game_level = LevelNumber(c.level);
    SwingState swing;
    swing.second_click_error = c.second_click_error;
    EXPECT_EQ(ShotSpareByte(shooter, swing), c.spare) << int{LevelNumber(c.level)} << " " << c.second_click_error;
  }

  auto hole = BuildTestHole();
  const auto chip_end = [&hole](uint8_t spare) {
    Game game = TestHoleGame(*hole);
    game.config.start.game_level = LevelNumber(GameLevel::kHard);
    ShotRecord& s = game.shot;
    s.ball = Vector3(0.0f, hole->GroundY(0.0f, 185.0f), 185.0f);
    s.aim_point = Vector3(0.0f, 0.0f, 225.0f);
    s.distance_to_pin = 40.0f;
    s.club = 12;
    s.ball_speed = 28.0f;
    s.launch_angle = 37.7f;
    s.backspin = 1;
    return Fly(game, hole->Flight(), spare).flight.position.z;
  };
  // Cancelled, the ball stays where it first stopped instead of spinning back toward the tee.
  EXPECT_LT(chip_end(0) + 0.5f, chip_end(1));
}

TEST(SurfaceTableTest, GroundOfNoKnownKindCountsAsOutOfBounds) {
  EXPECT_EQ(LieOfGroupKind(SURFACE_NONE), SURFACE_OUT_OF_BOUNDS);
  EXPECT_EQ(LieOfGroupKind(SURFACE_OTHER_GREEN), SURFACE_OTHER_GREEN);
  EXPECT_EQ(LieOfGroupKind(42), SURFACE_OUT_OF_BOUNDS);
}

}  // namespace
}  // namespace wz::game
