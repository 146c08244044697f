#include "game/shell/phases/phase_dispatch.h"

#include "game/shell/phases/aim_phase.h"
#include "game/shell/phases/ball_stopped_phase.h"
#include "game/shell/phases/flight_phase.h"
#include "game/shell/phases/gauge_phase.h"
#include "game/shell/phases/load_hole_phase.h"
#include "game/shell/phases/score_card_phase.h"
#include "game/shell/phases/startup_phase.h"
#include "game/shell/phases/wait_phase.h"

namespace wz::game {

namespace {

FramePace Still(const GameInstance&) { return FramePace::kStill; }

const Phase kNoPhase = {.state = STATE_STARTUP, .pace = Still, .chat_input_line = true};

}  // namespace

const Phase& PhaseOf(GameState state) {
  switch (state) {
    case STATE_STARTUP: return kStartupPhase;
    case STATE_LOAD_HOLE: return kLoadHolePhase;
    case STATE_WAIT: return kWaitPhase;
    case STATE_AIM: return kAimPhase;
    case STATE_GAUGE: return kGaugePhase;
    case STATE_FLIGHT: return kFlightPhase;
    case STATE_BALL_STOPPED: return kBallStoppedPhase;
    case STATE_SCORE_CARD: return kScoreCardPhase;
  }
  return kNoPhase;
}

void EnterPhase(GameInstance& instance, ShellServices& services, GameState next) {
  const Phase& phase = PhaseOf(next);
  if (phase.enter != nullptr) {
    phase.enter(instance, services);
  } else {
    instance.game.match.game_state = next;
  }
}

void RunFrameFlow(GameInstance& instance, ShellServices& services) {
  const Phase& phase = PhaseOf(instance.game.match.game_state);
  if (phase.flow != nullptr) phase.flow(instance, services, services.game_services.clock.TimeMs());
}

}  // namespace wz::game
