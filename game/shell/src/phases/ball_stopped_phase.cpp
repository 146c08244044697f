#include "game/shell/phases/ball_stopped_phase.h"

#include "game/shell/phases/phase_dispatch.h"
#include "game/shell/phases/phase_support.h"
#include "game/state/hole_start.h"
#include "game/turn/turn_control.h"

namespace wz::game {

namespace ball_stopped_phase {

constexpr uint32_t kBallStoppedPauseMs = 2000;

constexpr uint8_t kNeutralSelector = 2;

// The rules have applied the stop; the next swing starts from neutral selectors, and the screen
// shows where the ball lies.
void Enter(GameInstance& instance, ShellServices& services) {
  instance.own.swing.trajectory_selector = kNeutralSelector;
  instance.own.swing.curve_selector = kNeutralSelector;
  instance.game.match.game_state = STATE_BALL_STOPPED;
  services.screen.DrawBallStoppedScreen();
}

void Flow(GameInstance& instance, ShellServices& services, TimeStamp now) {
  StopScreens& stops = instance.stops;
  if (!stops.ball_stopped_started) {
    stops.ball_stopped_started = 1;
    stops.ball_stopped_start = now;
    return;
  }
  if (ElapsedMs(now, stops.ball_stopped_start) <= kBallStoppedPauseMs) return;
  Game& game = instance.game;
  if (game.match.hole_over) {
    stops.ball_stopped_started = 0;
    EnterPhase(instance, services, STATE_SCORE_CARD);
    return;
  }
  LeaveStopScreen(instance, services);
  ResetMaster(game.match);
  if (game.IsMaster()) BeginTurn(game, services.game_services);
}

void Tick(GameInstance& instance, ShellServices& services, TimeStamp now) {
  Flow(instance, services, now);
  instance.stops.ball_stop_seen = 1;
}

void Draw(GameScreen& screen) { screen.DrawBallStoppedScreen(); }

FramePace Pace(const GameInstance&) { return FramePace::kStill; }

}  // namespace ball_stopped_phase

const Phase kBallStoppedPhase = {
    .state = STATE_BALL_STOPPED,
    .enter = ball_stopped_phase::Enter,
    .tick = ball_stopped_phase::Tick,
    .flow = ball_stopped_phase::Flow,
    .draw = ball_stopped_phase::Draw,
    .pace = ball_stopped_phase::Pace,
    .chat_input_line = true,
    .has_scene = true,
};

}  // namespace wz::game
