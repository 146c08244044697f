#include <algorithm>
#include <array>
#include <cmath>

#include "player_order.h"

#include "engine/geometry/surface_kind.h"
#include "game/records/swing_kind.h"
#include "game/state/ground_cross.h"
#include "game/swing/swing.h"
#include "game/turn/turn_control.h"
#include "protocol/game_setup/game_level.h"

namespace wz::game {

namespace {

constexpr float kSlopeReach = 2.0f;

// The angle of the ground between two course points 4 yards apart, signed by which is higher.
float SlopeBetween(float high_side, float low_side) {
  if (high_side == low_side) return 0.0f;
  const double angle = std::atan2(std::fabs(double{high_side} - low_side), 2.0 * kSlopeReach);
  return RoundToFloat(high_side > low_side ? angle : -angle);
}

void MeasureSlopes(ShotRecord& shot, CourseTerrain& course) {
  shot.slope_along = 0.0f;
  shot.slope_across = 0.0f;
  const Vector3 start{shot.shot_start.x, 0.0f, shot.shot_start.z};
  const Vector3 dir = DirectionBetween(start, {shot.aim_point.x, 0.0f, shot.aim_point.z});
  // A ball on its own aim point has no aim line; it lies flat.
  if (!std::isfinite(dir.x) || !std::isfinite(dir.z)) return;
  const GroundCross ground = SampleGroundCross(course, start, dir, kSlopeReach);
  shot.slope_along = SlopeBetween(ground.ahead.y, ground.behind.y);
  shot.slope_across = SlopeBetween(ground.right.y, ground.left.y);
}

}  // namespace

void PrepareTurn(Game& game, OwnPlay& own, GameServices& services) {
  MatchState& match = game.match;
  const int32_t shooter_number = match.current_player;
  if (!IsPlayerInGame(match, shooter_number)) return;
  const StartSettings& start = game.config.start;
  HoleData& hole = game.hole;

  // The hole's prizes, once every player has played a first shot.
  if (match.shot_counter == match.player_count) {
    if (start.opt_near && hole.par == 3) services.hooks.FindNearestToPin();
    if (start.opt_longist && hole.par == 5) services.hooks.FindLongestDrive();
  }

  // A fresh record that keeps the master's lie difficulty; the stroke counts.
  const uint8_t difficulty = game.shot.lie_difficulty;
  game.shot = ShotRecord{};
  game.shot.lie_difficulty = difficulty;
  PlayerState& shooter = game.players[shooter_number];
  shooter.strokes_this_hole = static_cast<int16_t>(shooter.strokes_this_hole + 1);
  if (match.team_play) {
    game.players[kTeamPartner[shooter_number]].strokes_this_hole = shooter.strokes_this_hole;
  }

  // Where the ball lies and where it aims.
  ShotRecord& shot = game.shot;
  shot.player = static_cast<uint8_t>(shooter_number);
  shot.ball = shooter.ball;
  shot.shot_start = shooter.ball;
  shot.distance_to_pin = DistanceXZ(shooter.ball, match.pin);
  shot.lie = shooter.lie;
  shot.start_lie = shooter.lie;
  const bool long_hole = hole.par == 4 || hole.par == 5;
  const bool near_tee =
      DistanceXZ(shooter.ball, hole.tee) < DistanceXZ(hole.tee, hole.aim_point) / 2.0f;
  shot.aim_point = long_hole && near_tee ? hole.aim_point : match.pin;

  // The club.
  const bool on_green = shot.lie == SURFACE_GREEN;
  if (on_green) {
    shot.club = kPutter;
    own.input.selectors_shown = 0;
  } else {
    shot.club = shooter.last_club < kClubCount ? shooter.last_club : 0;
    own.input.selectors_shown = 1;
  }
  if (start.game_level == GameLevel::kBeginner) {
    ChooseClub(game, services.hooks);
    ComputePowerHint(game, own.swing);
  }
  shot.swing_kind = static_cast<uint8_t>(kClubSwingKinds[shot.club]);
  shot.holed = 0;
  shot.ground_normal = shooter.ground_normal;

  // The ground under the ball.
  MeasureSlopes(shot, services.course);

  // The per-turn input state.
  TurnInput& input = own.input;
  const TimeStamp now = services.clock.TimeMs();
  input.hint_phase = 1;
  input.hint_timer = now;
  input.golfer_shown = 1;
  input.grid_shown = on_green ? 1 : 0;
  input.golfer_toggle_hover = 0;
  input.grid_toggle_hover = 0;
  input.forced_swing = 0;
  input.turn_start_time = now;
  game.timed_out_player = -1;
  input.my_turn = 0;
  input.backspin_choice = 0;
  input.spin_allowed = shot.club >= 7 ? 1 : 0;
  if (shooter_number == game.MyNumber() && on_green) {
    input.spin_allowed = 0;
    shot.backspin = 0;
  }

  // From the hole's second turn a putt may be conceded.
  bool all_ready = true;
  for (int32_t i = 0; i < PlayersInGame(match); ++i) {
    all_ready = all_ready && game.players[i].ready;
  }
  if (all_ready && match.first_turn) {
    for (PlayerState& player : game.players) player.give_vote = 0;
    match.first_turn = 0;
    input.give_vote_available = 1;
    game.give_allowed = 1;
  }
}

}  // namespace wz::game
