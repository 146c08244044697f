#include <algorithm>
#include <cmath>

#include "engine/math/angles.h"
#include "engine/math/arithmetic.h"
#include "engine/math/matrix4.h"
#include "game/rules/ball_stopped.h"
#include "platform/base/saturate.h"

namespace wz::game {

namespace {

constexpr float kOtherGreenStep = 1.0f;
constexpr float kWaterStep = 5.0f;
constexpr int kFirstWayRadius = 3;
constexpr int kLastWayRadius = 19;
constexpr int kWayAngleStep = 20;
// Steps a walk may take past the start point before it gives up.
constexpr int kWalkStepsPastStart = 2;

struct Lie {
  Vector3 ball;
  SurfaceKind kind = SURFACE_NONE;
};

// Where a ball may be dropped: not a bunker, water, out of bounds, another green or off the course.
bool IsLegalDrop(SurfaceKind kind) {
  return kind >= 0 && kind < kSurfaceKindCount && kind != SURFACE_BUNKER && kind != SURFACE_WATER &&
         kind != SURFACE_OUT_OF_BOUNDS && kind != SURFACE_OTHER_GREEN;
}

SurfaceKind KindAt(CourseTerrain& course, Vector3& point) {
  Vector3 normal;
  uint16_t group = 0;
  if (!course.QueryTerrain(point, normal, group)) return SURFACE_NONE;
  return course.SurfaceKindOfGroup(group);
}

// Walks from the ball toward the start point in steps until a step and the one after it both land
// on legal ground. A walk that passes the start point without finding such ground ends there:
// the start point and its lie.
Lie WalkTowardStart(CourseTerrain& course, const Vector3& ball, const Lie& start, float step_size) {
  const Vector3 from(ball.x, 0.0f, ball.z);
  const Vector3 to(start.ball.x, 0.0f, start.ball.z);
  const float distance = DistanceXZ(from, to);
  if (!(distance > 0.0f)) return start;
  const Vector3 step = DirectionBetween(from, to) * step_size;
  const int max_steps = SaturatingToInt32(double{distance} / step_size) + kWalkStepsPastStart + 1;

  Vector3 point = ball;
  for (int taken = 0; taken < max_steps;) {
    point += step;
    ++taken;
    if (!IsLegalDrop(KindAt(course, point))) continue;
    point += step;
    ++taken;
    const SurfaceKind kind = KindAt(course, point);
    if (IsLegalDrop(kind)) return {point, kind};
  }
  return start;
}

// The first rough or fairway point on rings of growing radius around the ball.
bool FindWayDrop(CourseTerrain& course, Lie& lie) {
  for (int radius = kFirstWayRadius; radius <= kLastWayRadius; ++radius) {
    for (int angle = 0; angle < 360; angle += kWayAngleStep) {
      const float heading = RoundToFloat(angle * double{kRadiansPerDegree});
      const Vector3 offset = RotateVector(Vector3(0.0f, 0.0f, -1.0f), 0.0f, heading, 0.0f);
      Vector3 point = lie.ball + offset * static_cast<float>(radius);
      const SurfaceKind kind = KindAt(course, point);
      if (kind == SURFACE_ROUGH || kind == SURFACE_FAIRWAY) {
        lie = {point, kind};
        return true;
      }
    }
  }
  return false;
}

void AddPenaltyStroke(PlayerState& player, int32_t par) {
  if (player.strokes_this_hole < 2 * par) player.strokes_this_hole += 1;
}

}  // namespace

void ApplyDrop(Game& game, CourseTerrain& course) {
  ShotRecord& shot = game.shot;
  const int32_t shooter = game.match.current_player;
  PlayerState* shooter_state = PlayerInGame(game, shooter);
  if (shooter_state == nullptr) return;
  PlayerState& player = *shooter_state;
  const int32_t par = game.hole.par;
  const Lie start{player.ball, shot.start_lie};
  Lie lie{shot.ball, shot.lie};

  if (lie.kind == SURFACE_OTHER_GREEN) {
    lie = WalkTowardStart(course, lie.ball, start, kOtherGreenStep);
  }
  if (lie.kind == SURFACE_WATER) {
    AddPenaltyStroke(player, par);
    lie = WalkTowardStart(course, lie.ball, start, kWaterStep);
  }
  if (lie.kind == SURFACE_WAY) FindWayDrop(course, lie);
  if (lie.kind == SURFACE_OUT_OF_BOUNDS) {
    AddPenaltyStroke(player, par);
    lie = start;
  }
  shot.ball = lie.ball;
  shot.lie = static_cast<uint8_t>(lie.kind);
}

}  // namespace wz::game
