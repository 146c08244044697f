#include <array>
#include <cmath>
#include <optional>

#include "engine/math/arithmetic.h"
#include "game/records/club_table.h"
#include "game/records/swing_kind.h"
#include "game/swing/swing.h"
#include "platform/base/rand15.h"
#include "protocol/game_setup/game_level.h"

namespace wz::game {

namespace {

constexpr double kMaxClickError = 15.0;
constexpr double kMaxOffset = 45.0;

// Speed factor of a lie difficulty 2..6 by club group: woods, Iron 3-6, Iron 7-9, pitching
// wedge, sand wedge and putter.
double LieSpeedFactor(int difficulty, int club) {
  const int group = IsWood(club)                          ? 0
                    : IsClubBetween(club, kIron3, kIron6) ? 1
                    : IsIron(club)                        ? 2
                    : club == kPitchingWedge              ? 3
                                                          : 4;
  switch (difficulty) {
    case 2: return std::array{0.88, 0.85, 0.81, 0.75, 0.79}[group];
    case 3: return std::array{0.96, 0.95, 0.93, 0.91, 0.94}[group];
    case 4: return std::array{0.92, 0.9, 0.89, 0.83, 0.86}[group];
    case 5: return 0.7;
    case 6: return club == kSandWedge ? 0.5 : 0.1;
    default: return 1.0;
  }
}

// The first-click tolerance by lie difficulty, for long clubs swung without overswing.
void AdjustTolerances(int difficulty, int club, float& t1, float& t2) {
  const bool wood = IsWood(club);
  double f1 = 1.0;
  double f2 = 1.0;
  switch (difficulty) {
    case 0:
      if (wood) f1 = 1.3;
      if (IsClubBetween(club, kIron3, kIron5)) f1 = f2 = 1.1;
      break;
    case 1: if (club == kDriver) f1 = 0.7; break;
    case 2: f1 = 0.8; break;
    case 3: if (wood) f1 = 0.8; break;
    case 4: f1 = wood ? 0.7 : 0.8; break;
    case 5: if (wood) f1 = 0.8; break;
    case 6: f1 = wood ? 0.6 : 0.8; break;
    default: break;
  }
  t1 = RoundToFloat(t1 * f1);
  t2 = RoundToFloat(t2 * f2);
}

float LimitSize(float value, double limit) {
  return std::fabs(value) > limit ? RoundToFloat(std::copysign(limit, value)) : value;
}

}  // namespace

std::optional<SwungShot> ComputeShot(const ShotRecord& aimed, const SwingState& swing,
                                     const WindState& wind, int32_t level, RandomSource& random) {
  if (aimed.club >= kClubCount) return std::nullopt;
  SwungShot swung{aimed, 0.0f};
  ShotRecord& shot = swung.shot;
  const int club = shot.club;
  const int difficulty = shot.lie_difficulty;

  // Where the two clicks stopped the gauge.
  const double speed = swing.gauge_speed;
  const float p1 = RoundToFloat(
      static_cast<double>(ElapsedMs(swing.first_click, swing.gauge_start)) * speed / 1000.0);
  const float p2 = RoundToFloat(
      p1 - static_cast<double>(ElapsedMs(swing.second_click, swing.first_click)) * speed / 1000.0);
  const float s1 = RoundToFloat(p1 - double{kGaugeFullSwing});
  const float e1 = std::fabs(s1);
  float s2 = RoundToFloat(p2 - double{kGaugeReturnMark});
  float e2 = std::fabs(s2);
  if (s2 > kMaxClickError) s2 = e2 = static_cast<float>(kMaxClickError);

  // The club's numbers.
  const bool overswing = e1 > kMaxClickError && IsLongClub(club);
  const bool short_club = IsShortClub(club);
  const auto& col = kClubTable[club].column;
  float angle = col[kClubLaunchAngle];
  float v = col[kClubBallSpeed];
  float t1 = col[kClubFirstTolerance];
  float k1 = col[kClubFirstLoss];
  const float f1 = col[kClubOutsideFactor];
  const float k2 = col[kClubErrorLoss];
  float t2 = col[kClubSecondTolerance];
  const float g = col[kClubDirectionGain];
  const float h = col[kClubMissedAngle];
  float curve = 0.0f;
  float direction = 0.0f;

  // Tolerances by lie and level.
  if (!short_club && !overswing) AdjustTolerances(difficulty, club, t1, t2);
  const bool easier = level == GameLevel::kEasy || level == GameLevel::kBeginner;
  const double level_tolerance = easier ? 3.0 : level == GameLevel::kHard ? 1.3 : 1.0;
  const double level_loss = easier ? 0.5 : level == GameLevel::kHard ? 0.7 : 1.0;
  if (level >= 0 && level < kGameLevelCount) {
    t1 = RoundToFloat(std::fmin(t1 * level_tolerance, kMaxClickError));
    t2 = RoundToFloat(std::fmin(t2 * level_tolerance, kMaxClickError));
    if (IsLongClub(club)) k1 = RoundToFloat(k1 * level_loss);
  }

  // Speed from the first click.
  if (overswing) {
    if (IsIron(club) || IsWedge(club)) angle = RoundToFloat(angle * 0.5);
    v = RoundToFloat((1.0 - (e1 + 1.0 - kMaxClickError) * 0.013) * 0.4 * v);
    shot.backspin = 0;
  } else if (e1 < t1 || short_club) {
    v = RoundToFloat((1.0 - double{k1} * e1) * v);
  } else {
    v = RoundToFloat((1.0 - double{k1} * t1) * v * f1 * (1.0 - double{k2} * e1));
  }

  // Direction from the second click; a miss also costs angle and half the speed.
  if (e2 < t2) {
    direction = RoundToFloat(double{g} * s2);
  } else {
    if (difficulty == 0 && IsWood(club) && s2 > 0.0f) {
      angle = RoundToFloat(e2 / 2.0 + 50.0);
      v = RoundToFloat(v * 0.5);
    } else {
      angle = RoundToFloat((1.0 - e2 / 16.0) * h);
    }
    direction = RoundToFloat(double{g} * s2);
    if (e2 >= kMaxClickError || std::fabs(direction) > kMaxOffset) {
      const double draw = random.Rand15();
      direction = RoundToFloat(std::copysign(kMaxOffset, direction) * (1.0 - draw * 0.7 / kRand15Max));
    }
    v = RoundToFloat((1.0 - double{k2} * e2) * 0.5 * v);
  }

  // Speed by lie.
  if (!overswing) {
    if (difficulty != 0 && club == kDriver) v = RoundToFloat(v * 0.2);
    v = RoundToFloat(v * LieSpeedFactor(difficulty, club));
  }

  // Curve.
  if (IsWood(club)) {
    curve = RoundToFloat(direction * 0.7);
    direction = RoundToFloat(direction * 0.3);
    if (s1 > 0.0f && random.Rand15() % 10 < 6) curve = std::fabs(curve);
  } else if (club != kPutter) {
    const float size = RoundToFloat(std::fabs(direction * 0.1));
    curve = random.Rand15() % 10 >= 5 ? size : -size;
    direction = RoundToFloat(direction * 0.9);
  } else if (difficulty != kMaxLieDifficulty) {
    direction = RoundToFloat(direction + random.Rand15() * 30.0 / kRand15Max - 15.0);
    v = RoundToFloat(v * 0.5);
  }

  // Selectors.
  switch (swing.trajectory_selector) {
    case 0: angle = RoundToFloat(angle * 0.8); v = RoundToFloat(v * 0.9); break;
    case 1: angle = RoundToFloat(angle * 0.9); v = RoundToFloat(v * 0.95); break;
    case 3: angle = RoundToFloat(angle * 1.1); v = RoundToFloat(v * 0.95); break;
    case 4: angle = RoundToFloat(angle * 1.2); v = RoundToFloat(v * 0.9); break;
    default: break;
  }
  switch (swing.curve_selector) {
    case 0: curve = RoundToFloat(curve - 4.0); v = RoundToFloat(v * 0.9); break;
    case 1: curve = RoundToFloat(curve - 2.0); v = RoundToFloat(v * 0.95); break;
    case 3: curve = RoundToFloat(curve + 2.0); v = RoundToFloat(v * 0.95); break;
    case 4: curve = RoundToFloat(curve + 4.0); v = RoundToFloat(v * 0.9); break;
    default: break;
  }
  if (swing.trajectory_selector != 2 && swing.curve_selector != 2) v = RoundToFloat(v * 1.1);

  // Slope under the ball.
  if (difficulty != 0 && difficulty != 5 && difficulty != 6) {
    angle = RoundToFloat(angle + shot.slope_along * 10.0);
    if (IsWood(club)) {
      shot.slope_along = std::fmin(std::fmax(shot.slope_along, -0.5f), 0.1f);
      v = RoundToFloat(v * (1.0 + shot.slope_along));
    }
    direction = RoundToFloat(direction + shot.slope_across * 40.0);
    if (shot.slope_across < 0.0f && IsWood(club)) {
      v = RoundToFloat(shot.slope_across < -0.5f ? v * 0.5 : v * (1.0 + shot.slope_across));
    } else if (shot.slope_across > 0.0f && !IsWood(club)) {
      v = RoundToFloat(shot.slope_across > 0.5f ? v * 0.5 : v * (1.0 - shot.slope_across));
    }
  }

  // Limits.
  v = std::fmin(std::fmax(v, 0.005f), 200.0f);
  direction = LimitSize(direction, kMaxOffset);
  curve = LimitSize(curve, kMaxOffset);
  angle = std::fmin(std::fmax(angle, 0.0f), 70.0f);

  // Wind.
  shot.wind = {RoundToFloat(-std::sin(double{wind.direction}) * wind.speed * 0.6), 0.0f,
               RoundToFloat(std::cos(double{wind.direction}) * wind.speed * 0.5)};

  // The easier levels halve the side errors.
  if (easier) {
    direction = RoundToFloat(direction * 0.5);
    curve = RoundToFloat(curve * 0.5);
  }

  // The record.
  shot.ball_speed = v;
  shot.direction_offset = direction;
  shot.curve = curve;
  shot.launch_angle = angle;
  shot.first_click_error = e1;
  if (club != kPutter && (overswing || e1 > 50.0f)) shot.swing_kind = SWING_MISSED;
  swung.second_click_error = e2;

  // The power ball may go past the speed limit.
  if (shot.power_ball) {
    shot.ball_speed = RoundToFloat(shot.ball_speed * (level == GameLevel::kHard ? 1.3 : 1.2));
  }

  return swung;
}

uint8_t ShotSpareByte(const Game& game, const SwingState& swing) {
  return game.config.start.game_level == GameLevel::kHard &&
                 std::fabs(swing.second_click_error) > kRollBackCancelError
             ? 1
             : 0;
}

}  // namespace wz::game
