#include <array>
#include <cmath>
#include <algorithm>

#include "engine/geometry/surface_kind.h"
#include "engine/math/arithmetic.h"
#include "game/records/club_table.h"
#include "game/state/ground_cross.h"
#include "game/swing/swing.h"
#include "platform/base/saturate.h"

namespace wz::game {

namespace {

// Distance thresholds, farthest first: more than `yards` to the pin takes `club`.
struct Rung {
  double yards;
  uint8_t club;
};

constexpr std::array<Rung, 11> kTeeLadder = {{{220, 1}, {205, 2}, {185, 3}, {175, 4},
                                              {165, 5}, {155, 6}, {145, 7}, {135, 8},
                                              {125, 9}, {105, 10}, {50, 11}}};
constexpr std::array<Rung, 9> kFairwayLadder = {
    {{185, 3}, {175, 4}, {165, 5}, {155, 6}, {145, 7}, {135, 8}, {125, 9}, {105, 10}, {50, 11}}};
constexpr std::array<Rung, 6> kRoughLadder = {
    {{145, 6}, {135, 7}, {125, 8}, {115, 9}, {90, 10}, {50, 11}}};
constexpr double kDriverFromPerfectLieYards = 235;

template <size_t N>
bool Climb(const std::array<Rung, N>& ladder, double distance, uint8_t& club) {
  for (const Rung& rung : ladder) {
    if (distance > rung.yards) {
      club = rung.club;
      return true;
    }
  }
  return false;
}

constexpr float kSampleOffset = 0.03f;
constexpr double kSlopeScale = 2000.0;

}  // namespace

void ChooseClub(Game& game, TurnHooks& hooks) {
  ShotRecord& shot = game.shot;
  const double distance = shot.distance_to_pin;
  if (shot.lie == SURFACE_TEE) Climb(kTeeLadder, distance, shot.club);
  if (shot.lie_difficulty == 0) {
    if (distance > kDriverFromPerfectLieYards) {
      shot.club = 0;
    } else {
      Climb(kTeeLadder, distance, shot.club);
    }
  }
  if (shot.lie == SURFACE_FAIRWAY && !Climb(kFairwayLadder, distance, shot.club)) {
    shot.club = kSandWedge;
  }
  if (shot.lie == SURFACE_ROUGH && !Climb(kRoughLadder, distance, shot.club)) {
    shot.club = kSandWedge;
  }
  if (shot.lie == SURFACE_BUNKER) shot.club = kSandWedge;
  hooks.PresentFrame();
}

void ComputePowerHint(const Game& game, SwingState& swing) {
  const ShotRecord& shot = game.shot;
  if (!IsShortClub(shot.club)) {
    swing.power_hint_mark = 8;
    return;
  }
  constexpr std::array<int32_t, 3> kReach = {6, 3, 1};
  const int32_t carry = static_cast<int32_t>(kClubTable[shot.club].column[kClubCarry]);
  const int32_t step = carry / 8;
  const int32_t reach = kReach[static_cast<size_t>(shot.club - kPitchingWedge)];
  const int32_t mark = SaturatingToInt32(double{shot.distance_to_pin} + reach) / step;
  swing.power_hint_mark = std::clamp(mark, 1, 8);
}

void SampleGreenSlope(const Game& game, SwingState& swing, CourseTerrain& course,
                      const Vector3& camera_ball, const Vector3& camera_aim) {
  const Vector3 from{camera_ball.x, 0.0f, camera_ball.z};
  const Vector3 to{camera_aim.x, 0.0f, camera_aim.z};
  const GroundCross ground =
      SampleGroundCross(course, game.shot.aim_point, DirectionBetween(from, to), kSampleOffset);
  swing.green_slope[0] = SaturatingToInt32((double{ground.right.y} - ground.left.y) * kSlopeScale);
  swing.green_slope[1] =
      SaturatingToInt32((double{ground.behind.y} - ground.ahead.y) * kSlopeScale);
}

}  // namespace wz::game
