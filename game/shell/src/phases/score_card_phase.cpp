#include "game/shell/phases/score_card_phase.h"

#include "game/shell/close_window.h"
#include "game/shell/phases/phase_support.h"
#include "game/state/hole_start.h"
#include "game/turn/turn_control.h"

namespace wz::game {

namespace score_card_phase {

constexpr uint32_t kScoreCardPauseMs = 5000;

void Enter(GameInstance& instance, ShellServices& services) {
  services.screen.DrawScoreCard();
  instance.game.match.game_state = STATE_SCORE_CARD;
}

void Flow(GameInstance& instance, ShellServices& services, TimeStamp now) {
  StopScreens& stops = instance.stops;
  if (!stops.score_card_started) {
    stops.score_card_started = 1;
    stops.score_card_start = now;
    return;
  }
  if (ElapsedMs(now, stops.score_card_start) <= kScoreCardPauseMs) return;
  Game& game = instance.game;
  LeaveStopScreen(instance, services);
  if (game.match.current_hole == game.config.start.end_hole) {
    CloseGameWindow(instance.window, services.window);
    return;
  }
  ResetMaster(game.match);
  if (game.IsMaster()) BeginTurn(game, services.game_services);
}

void Tick(GameInstance& instance, ShellServices& services, TimeStamp now) {
  Flow(instance, services, now);
  instance.stops.ball_stop_seen = 1;
}

void Draw(GameScreen& screen) { screen.DrawScoreCard(); }

FramePace Pace(const GameInstance&) { return FramePace::kStill; }

}  // namespace score_card_phase

const Phase kScoreCardPhase = {
    .state = STATE_SCORE_CARD,
    .enter = score_card_phase::Enter,
    .tick = score_card_phase::Tick,
    .flow = score_card_phase::Flow,
    .draw = score_card_phase::Draw,
    .pace = score_card_phase::Pace,
    .chat_input_line = true,
};

}  // namespace wz::game
