#include "game/shell/phases/gauge_phase.h"

#include <algorithm>

#include "game/records/club_table.h"
#include "game/shell/phases/phase_dispatch.h"
#include "game/swing/swing.h"

namespace wz::game {

namespace gauge_phase {

// The gauge starts rising: by the shot button, or by itself when the turn ran out of time.
void Enter(GameInstance& instance, ShellServices& services) {
  Game& game = instance.game;
  instance.gauge.running = 1;
  instance.aim.hover.button[kHudShot] = 0;
  game.match.game_state = STATE_GAUGE;
  services.screen.DrawBottomPanel(true);
  ComputeGaugeSpeed(game, instance.own);
  instance.own.swing.gauge_start = services.game_services.clock.TimeMs();
}

// The first click stops the rise; the second computes the shot and sends it, and the game waits
// for it to come back.
void Click(GameInstance& instance, ShellServices& services, int32_t, int32_t) {
  Game& game = instance.game;
  SwingState& swing = instance.own.swing;
  const TimeStamp now = services.game_services.clock.TimeMs();
  if (instance.gauge.running) {
    swing.first_click = now;
    services.screen.DrawGauge();
    instance.gauge.running = 0;
    return;
  }
  swing.second_click = now;
  const std::optional<SwungShot> swung = ComputeShot(
      game.shot, swing, game.wind, game.config.start.game_level, services.game_services.random);
  if (swung) {
    game.shot = swung->shot;
    swing.second_click_error = swung->second_click_error;
    services.outbox.SendShot(game.shot, ShotSpareByte(game, swing));
  }
  EnterPhase(instance, services, STATE_WAIT);
}

void Flow(GameInstance& instance, ShellServices& services, TimeStamp now) {
  SwingState& swing = instance.own.swing;
  if (instance.gauge.running) {
    swing.first_click = now;
    // A gauge speed of 0 would never reach the top; it then stops at once.
    const uint32_t speed = std::max<uint32_t>(swing.gauge_speed, 1);
    const uint32_t rise_ms = static_cast<uint32_t>(kGaugeMaximum) * 1000u / speed;
    if (ElapsedMs(now, swing.gauge_start) > rise_ms) {
      instance.gauge.running = 0;
    } else {
      services.screen.DrawGauge();
    }
    return;
  }
  const uint32_t first_phase = ElapsedMs(swing.first_click, swing.gauge_start);
  if (ElapsedMs(now, swing.first_click) > first_phase) {
    // The second click comes by itself after as long as the first phase took.
    Click(instance, services, 0, 0);
  } else {
    services.screen.DrawGauge();
    instance.gauge.first_frame_drawn = 1;
  }
}

FramePace Pace(const GameInstance&) { return FramePace::kMoving; }

}  // namespace gauge_phase

const Phase kGaugePhase = {
    .state = STATE_GAUGE,
    .enter = gauge_phase::Enter,
    .tick = gauge_phase::Flow,
    .flow = gauge_phase::Flow,
    .click = gauge_phase::Click,
    .pace = gauge_phase::Pace,
};

}  // namespace wz::game
