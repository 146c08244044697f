#include "game/flight/ball_flight.h"

#include <cmath>

#include "engine/math/angles.h"
#include "engine/math/arithmetic.h"
#include "engine/math/matrix4.h"
#include "game/flight/surface_table.h"
#include "game/records/club_table.h"
#include "game/records/game_limits.h"
#include "protocol/game_setup/game_level.h"

namespace wz::game {

namespace {

constexpr float kGravity = 10.7f;
constexpr float kTimeStep = 0.05f;
constexpr float kSoftPuttTimeStep = 0.06f;
constexpr float kDrag = 0.4f;
constexpr float kLift = 0.01f;
// A putt below a fifth of the putter's base ball speed close to the pin steps more slowly.
constexpr float kPutterBaseBallSpeed = kClubTable[kPutter].column[kClubBallSpeed];
constexpr float kSoftPuttDistance = 5.0f;
// Clubs above Iron 8 land softly; the wedges spin back.
constexpr int kFirstSoftLandingClub = kIron9;
constexpr int kFirstSpinClub = kPitchingWedge;
constexpr float kLipOutTurn = 0.2f;

struct CupLimits {
  float radius;
  float capture_speed;
};

CupLimits CupLimitsFor(int32_t game_level, float distance_to_pin) {
  CupLimits cup =
      game_level == GameLevel::kHard ? CupLimits{0.08f, 1.875f} : CupLimits{0.1f, 2.25f};
  if (distance_to_pin < 1.0f) {
    cup.capture_speed = RoundToFloat(double{cup.capture_speed} * 1.25);
    cup.radius = RoundToFloat(double{cup.radius} * 1.3);
  }
  return cup;
}

float HorizontalSpeed(const Vector3& v) {
  return RoundToFloat(std::sqrt(double{v.x} * v.x + double{v.z} * v.z));
}

Vector3 LiftedAbove(const Vector3& point, float lift) {
  return {point.x, RoundToFloat(double{point.y} + lift), point.z};
}

bool IsHazard(SurfaceKind kind) { return kind == SURFACE_WATER || kind == SURFACE_OUT_OF_BOUNDS; }

// The simulation of one shot: the flight state, the shot and what every step reports.
class FlightSimulation {
 public:
  FlightSimulation(const FlightInputs& inputs, FlightState& flight, FlightCourse& course)
      : inputs_(inputs),
        flight_(flight),
        course_(course),
        shot_(inputs.shot),
        cup_(CupLimitsFor(inputs.game_level, inputs.shot.distance_to_pin)) {}

  FlightResult Run(Trajectory& path);

 private:
  void FlightStep(TrajectoryPoint& point);
  void RollingStep();
  void Land(const Vector3& hit);
  void TakeSpin();
  void CupStep();
  void SlopeAndFriction(const Vector3& normal);
  // The kind of a group that a trace or query reported; it also becomes the step's surface.
  void Report(uint16_t group);
  void FillPoint(TrajectoryPoint& point);
  bool SpinPending() const { return shot_.backspin && !flight_.rolled_back; }

  const FlightInputs& inputs_;
  FlightState& flight_;
  FlightCourse& course_;
  const ShotRecord& shot_;
  CupLimits cup_;
  SurfaceKind step_surface_ = SURFACE_NONE;
};

void FlightSimulation::Report(uint16_t group) {
  step_surface_ = LieOfGroupKind(course_.SurfaceKindOfGroup(group));
  flight_.surface = static_cast<uint8_t>(step_surface_);
}

void FlightSimulation::FillPoint(TrajectoryPoint& point) {
  point.position = flight_.position;
  point.surface = static_cast<int8_t>(step_surface_);
  float depth = 1.0f;
  point.visible = course_.IsPointVisible(flight_.position, point.screen_x, point.screen_y, depth);
  // The playback divides by the depth; a point at or behind the eye has none.
  point.depth = point.visible && depth > 0.0f && std::isfinite(depth) ? depth : 1.0f;
}

FlightResult FlightSimulation::Run(Trajectory& path) {
  TrajectoryPoint& start = path.points[0];
  start = TrajectoryPoint{};
  start.position = flight_.position;
  start.surface = SURFACE_NONE;
  float depth = 1.0f;
  course_.IsPointVisible(flight_.position, start.screen_x, start.screen_y, depth);
  start.depth = depth > 0.0f && std::isfinite(depth) ? depth : 1.0f;
  start.visible = 1;

  int32_t i = 1;
  for (;; ++i) {
    TrajectoryPoint& point = path.points[static_cast<size_t>(i)];
    point = TrajectoryPoint{};
    flight_.previous_position = flight_.position;
    if (flight_.rolling) {
      RollingStep();
    } else {
      FlightStep(point);
    }
    if (!course_.IsOverTerrain(flight_.position)) {
      flight_.stopped = 1;
      step_surface_ = SURFACE_OUT_OF_BOUNDS;
    }
    FillPoint(point);
    if (flight_.stopped || i == kLastSimulatedStep) break;
  }

  TrajectoryPoint& last = path.points[static_cast<size_t>(i)];
  Vector3 rest = last.position;
  if (course_.DropToTerrain(rest)) last.position = LiftedAbove(rest, flight_.lift);
  TrajectoryPoint& copy = path.points[static_cast<size_t>(i + 1)];
  copy = last;
  copy.bounce = 0;
  copy.impact = 0;
  if (copy.surface == SURFACE_WATER) copy.visible = 0;
  path.last_index = i + 1;

  // A ball that never touched the ground lies nowhere on the course: it counts as out of bounds.
  FlightResult result;
  result.lie = static_cast<uint8_t>(LieOfGroupKind(last.surface));
  result.ball = last.position;
  result.holed = flight_.holed;
  result.gave_up = 0;
  if (flight_.holed) copy.visible = 0;

  const int32_t strokes = inputs_.strokes;
  const int32_t cap = 2 * inputs_.par;
  if (!flight_.holed && (strokes >= cap || (strokes + 1 >= cap && IsHazard(result.lie)))) {
    result.holed = 1;
    result.gave_up = 1;
  }
  result.last_surface = flight_.surface;
  return result;
}

void FlightSimulation::FlightStep(TrajectoryPoint& point) {
  FlightState& f = flight_;
  Vector3& v = f.velocity;
  f.position = f.previous_position + v * f.time_step;

  Vector3 hit;
  Vector3 normal;
  char letter = 0;
  if (course_.TestObstacleHit(f.previous_position, f.position, hit, normal, letter)) {
    point.impact_letter = static_cast<uint8_t>(letter);
    point.impact = std::fabs(v.y) > 3.0f || std::fabs(v.x) > 3.0f || std::fabs(v.z) > 3.0f;
    const double vertical = letter == 'E' ? 0.4 : 0.3;
    const double horizontal = letter == 'E' ? 0.2 : 0.1;
    v.y = RoundToFloat(double{v.y} * vertical);
    v.x = RoundToFloat(double{v.x} * horizontal);
    v.z = RoundToFloat(double{v.z} * horizontal);
  }

  uint16_t group = 0;
  if (course_.TraceTerrain(f.previous_position, f.position, hit, normal, group)) {
    Report(group);
    point.bounce = std::fabs(v.y) > 4.0f;
    f.wind_step = Vector3();
    if (step_surface_ == SURFACE_WATER) {
      f.position = LiftedAbove(hit, f.lift);
      f.stopped = 1;
    } else if (step_surface_ == SURFACE_OUT_OF_BOUNDS) {
      f.stopped = 1;
    } else {
      Land(hit);
    }
  }

  if (!f.stopped && !f.rolling) {
    v.y = RoundToFloat(double{v.y} - double{f.gravity} * f.time_step);
    v = RotateVector(v, 0.0f, f.curve_step, 0.0f);
    v.x = RoundToFloat(double{v.x} - double{v.x} * f.time_step * f.drag);
    v.z = RoundToFloat(double{v.z} - double{v.z} * f.time_step * f.drag);
    v += f.wind_step;
  }
}

void FlightSimulation::Land(const Vector3& hit) {
  FlightState& f = flight_;
  Vector3& v = f.velocity;
  const SurfaceSpec& spec = kSurfaceTable[static_cast<size_t>(step_surface_)];
  v.y = RoundToFloat(std::fabs(double{v.y}) * spec.bounce);
  v.x = RoundToFloat(double{v.x} * spec.carry);
  v.z = RoundToFloat(double{v.z} * spec.carry);
  if (shot_.club >= kFirstSoftLandingClub) v = v * 0.7f;
  f.position = LiftedAbove(hit, f.lift);
  if (std::fabs(v.y) < 1.0f) {
    v.y = 0.0f;
    f.rolling = 1;
    if (shot_.backspin) TakeSpin();
  }
}

void FlightSimulation::TakeSpin() {
  FlightState& f = flight_;
  const double error = std::fabs(double{shot_.first_click_error});
  float factor = 0.0f;
  if (shot_.club >= kFirstSpinClub) {
    factor = RoundToFloat((90.0 - error) / 90.0);
    if (factor < 0.0f) factor = 0.0f;
    if (factor > 1.0f) factor = 1.0f;
  }
  f.spin = f.velocity * factor;
  const bool missed_first_click = shot_.club < kFirstSpinClub && error > kRollBackCancelError;
  if (inputs_.game_level == GameLevel::kHard &&
      (missed_first_click || f.shooter_cancels_roll_back)) {
    f.roll_back_cancelled = 1;
  }
}

void FlightSimulation::RollingStep() {
  FlightState& f = flight_;
  f.position = f.previous_position + f.velocity * f.time_step;

  Vector3 ground = f.position;
  Vector3 normal;
  uint16_t group = 0;
  if (!course_.QueryTerrain(ground, normal, group)) return;
  Report(group);
  f.position.y = RoundToFloat(double{ground.y} + f.lift);
  if (IsHazard(step_surface_)) f.stopped = 1;
  if (HorizontalSpeed(f.velocity) < 0.5f) f.stopped = 1;

  CupStep();

  if (f.stopped && !f.holed && SpinPending()) {
    f.rolled_back = 1;
    f.stopped = 0;
    if (!f.roll_back_cancelled) {
      f.velocity.x = -f.spin.x;
      f.velocity.z = -f.spin.z;
    }
  }

  if (!f.stopped) SlopeAndFriction(normal);
}

void FlightSimulation::CupStep() {
  FlightState& f = flight_;
  Vector3& v = f.velocity;
  const Vector3& pin = inputs_.pin;
  if (f.lipped_out) {
    if (f.lip_turns_left > 0) {
      v = RotateVector(v, 0.0f, f.lip_turn, 0.0f);
      --f.lip_turns_left;
    }
    return;
  }
  if (!(DistanceXZ(pin, f.position) < cup_.radius)) return;
  if (HorizontalSpeed(v) < cup_.capture_speed) {
    f.stopped = 1;
    f.holed = 1;
    return;
  }
  v = v * 0.5f;
  const Vector3 left = RotateVector(v, 0.0f, kHalfPi, 0.0f);
  const Vector3 right = RotateVector(v, 0.0f, -kHalfPi, 0.0f);
  f.lip_turn = DistanceXZ(pin, f.position + right) < DistanceXZ(pin, f.position + left)
                   ? -kLipOutTurn
                   : kLipOutTurn;
  f.lip_turns_left = HorizontalSpeed(v) < RoundToFloat(2.0 * cup_.capture_speed) ? 4 : 2;
  v = RotateVector(v, 0.0f, f.lip_turn, 0.0f);
  f.lipped_out = 1;
}

void FlightSimulation::SlopeAndFriction(const Vector3& normal) {
  FlightState& f = flight_;
  const SurfaceSpec& spec = kSurfaceTable[static_cast<size_t>(step_surface_)];
  const double a = std::atan2(double{normal.x}, double{normal.y});
  const double b = std::atan2(double{normal.z}, double{normal.y});
  const double pull = double{f.gravity} * f.time_step * 1.2;
  const double keep = 1.0 - double{spec.friction};
  const Vector3 slope_pull(RoundToFloat(std::sin(a) * pull * keep), 0.0f,
                           RoundToFloat(std::sin(b) * pull * keep));
  f.velocity += slope_pull;
  Vector3 loss = f.velocity * f.time_step * spec.friction;
  if (SpinPending()) loss = loss * 3.0f;
  f.velocity -= loss;
  if (step_surface_ == SURFACE_BUNKER) f.velocity = f.velocity * 0.9f;
}

}  // namespace

void StartFlight(const ShotRecord& shot, uint8_t shot_spare_byte, FlightState& flight) {
  flight = FlightState{};
  flight.gravity = kGravity;
  flight.time_step = kTimeStep;
  if (shot.distance_to_pin < kSoftPuttDistance &&
      shot.ball_speed < 0.2 * double{kPutterBaseBallSpeed}) {
    flight.time_step = kSoftPuttTimeStep;
  }
  flight.drag = kDrag;
  flight.lift = kLift;

  Vector3 toward_aim = shot.aim_point - shot.ball;
  toward_aim.y = 0.0f;
  // Aiming at the ball itself gives no direction: the ball then goes down the hole's axis.
  flight.direction = Length(toward_aim) > 0.0f ? Normalize(toward_aim) : Vector3(0.0f, 0.0f, 1.0f);

  flight.position = LiftedAbove(shot.ball, flight.lift);
  flight.previous_position = flight.position;

  flight.launch_angle = RoundToFloat(double{shot.launch_angle} * kPi / 180.0);
  flight.horizontal_speed = RoundToFloat(std::cos(double{flight.launch_angle}) * shot.ball_speed);
  flight.direction_offset = RoundToFloat(double{shot.direction_offset} * kPi / 180.0);
  flight.curve_step = RoundToFloat(double{shot.curve} * kPi / 180.0 * flight.time_step);
  flight.wind_step = shot.wind * flight.time_step;

  const double h = flight.horizontal_speed;
  const Vector3 velocity(RoundToFloat(h * flight.direction.x),
                         RoundToFloat(std::sin(double{flight.launch_angle}) * h),
                         RoundToFloat(h * flight.direction.z));
  flight.velocity = RotateVector(velocity, 0.0f, flight.direction_offset, 0.0f);

  if (shot.club == kPutter) flight.rolling = 1;
  flight.shooter_cancels_roll_back = shot_spare_byte != 0 ? 1 : 0;
}

ShotFlight SimulateFlight(const FlightInputs& inputs, FlightCourse& course) {
  ShotFlight flown;
  StartFlight(inputs.shot, inputs.shot_spare_byte, flown.flight);
  flown.result = FlightSimulation(inputs, flown.flight, course).Run(flown.path);
  return flown;
}

FlightInputs FlightInputsOf(const Game& game, const ShotRecord& shot, uint8_t shot_spare_byte) {
  FlightInputs inputs;
  inputs.shot = shot;
  inputs.shot_spare_byte = shot_spare_byte;
  inputs.pin = game.pin.position;
  inputs.game_level = game.config.start.game_level;
  inputs.strokes = shot.player < kMaxPlayers ? game.players[shot.player].strokes_this_hole : 0;
  inputs.par = game.hole.par;
  return inputs;
}

void ApplyFlightResult(const FlightResult& result, ShotRecord& shot) {
  shot.lie = result.lie;
  shot.ball = result.ball;
  shot.holed = result.holed;
  shot.gave_up = result.gave_up;
}

}  // namespace wz::game
