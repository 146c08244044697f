#include "game/rules/ball_stopped.h"

#include <algorithm>

#include "game/rules/settlement.h"
#include "protocol/game_setup/game_level.h"
#include "rule_texts.h"

namespace wz::game {

namespace {

constexpr int32_t kPenaltyBallCost = 1;
constexpr int32_t kPowerBallCost = 5;

bool IsKnownLie(uint8_t lie) { return lie < kSurfaceKindCount; }

}  // namespace

void OnTurnBegin(RulesState& rules) { rules.ball_stop_applied = 0; }

void OnPlayerReady(RulesState& rules) {
  rules.swing_started = 0;
  rules.putt_given = 0;
}

bool ShouldPlayShot(const RulesState& rules) {
  return !rules.putt_given && !rules.ball_stop_applied;
}

bool OnBallStopped(Game& game, RulesState& rules, RulesServices& services,
                   const ShotRecord& stopped) {
  MatchState& match = game.match;
  const int32_t shooter = match.current_player;
  if (rules.ball_stop_applied) return false;
  if (!IsPlayerInGame(match, shooter)) return false;
  if (!IsKnownLie(stopped.lie) || !IsKnownLie(stopped.start_lie)) return false;
  rules.ball_stop_applied = 1;
  game.shot = stopped;
  ShotRecord& shot = game.shot;

  PlayerState& player = game.players[static_cast<size_t>(shooter)];
  const bool shooters_game = game.MyNumber() == shooter;
  const bool beginner = game.config.start.game_level == GameLevel::kBeginner;
  if (shot.lie == SURFACE_WATER || shot.lie == SURFACE_OUT_OF_BOUNDS) {
    if (player.balls >= kPenaltyBallCost) {
      if (shooters_game) {
        services.outbox.SendBallTransfer(player.id, -kPenaltyBallCost,
                                           BallTransferKind::kPenaltyBall);
      }
      player.balls -= kPenaltyBallCost;
    }
    if (beginner) {
      services.chat.AddChatLine(game.config.strings[kTextPenaltyBall], ChatColour::kRed);
    }
  }
  if (shot.power_ball) {
    if (player.balls >= kPowerBallCost) {
      if (shooters_game) {
        services.outbox.SendBallTransfer(player.id, -kPowerBallCost,
                                           BallTransferKind::kPowerBall);
      }
      player.balls -= kPowerBallCost;
    }
    if (beginner) {
      services.chat.AddChatLine(game.config.strings[kTextPowerBallCost], ChatColour::kRed);
    }
  }

  ApplyDrop(game, services.course);

  player.ball = shot.ball;
  player.previous_lie = player.lie;
  player.lie = shot.lie;
  player.holed = shot.holed;
  player.last_club = shot.club;
  const size_t hole = static_cast<size_t>(std::clamp(match.current_hole, 0, kHoleCount - 1));
  player.strokes_per_hole[hole] = static_cast<uint8_t>(player.strokes_this_hole);
  if (player.holed) {
    player.score_against_par += player.strokes_this_hole - game.hole.par;
    player.total_strokes += player.strokes_this_hole;
  }

  if (match.team_play) CopyToPartner(game);
  match.shot_counter += 1;
  SettleHole(game, rules, services);
  match.game_state = STATE_BALL_STOPPED;
  return true;
}

void CopyToPartner(Game& game) {
  const int32_t shooter = game.match.current_player;
  const int32_t partner = shooter ^ 1;
  if (!IsPlayerInGame(game.match, shooter) || !IsPlayerInGame(game.match, partner)) return;
  const PlayerState& from = game.players[static_cast<size_t>(shooter)];
  PlayerState& to = game.players[static_cast<size_t>(partner)];
  const ShotRecord& shot = game.shot;
  to.ball = shot.ball;
  to.previous_lie = from.lie;
  to.lie = shot.lie;
  to.holed = shot.holed;
  to.last_club = shot.club;
  to.strokes_this_hole = from.strokes_this_hole;
  const size_t hole = static_cast<size_t>(std::clamp(game.match.current_hole, 0, kHoleCount - 1));
  to.strokes_per_hole[hole] = static_cast<uint8_t>(from.strokes_this_hole);
  if (shot.holed) {
    to.score_against_par = from.score_against_par;
    to.total_strokes = from.total_strokes;
  }
}

}  // namespace wz::game
