#include "game/shell/phases/wait_phase.h"

#include "game/shell/link_receive.h"
#include "game/shell/shell_texts.h"

namespace wz::game {

namespace wait_phase {

constexpr uint32_t kWaitingBoxMs = 10000;

// The box shows once the game has waited 10 s without a break, and again every 10 s.
void Tick(GameInstance& instance, ShellServices& services, TimeStamp now) {
  WaitingBox& box = instance.waiting_box;
  if (instance.last_frame_state != STATE_WAIT) box.armed = false;
  if (!box.armed) {
    box.armed = true;
    box.start = now;
  } else if (ElapsedMs(now, box.start) > kWaitingBoxMs) {
    DrawWaitingBox(instance.game, services.screen);
    box.armed = false;
  }
  ProcessGameMessage(instance, services);
}

FramePace Pace(const GameInstance& instance) {
  return instance.queues.game_messages.empty() ? FramePace::kStill : FramePace::kNow;
}

}  // namespace wait_phase

const Phase kWaitPhase = {
    .state = STATE_WAIT,
    .tick = wait_phase::Tick,
    .pace = wait_phase::Pace,
    .chat_input_line = true,
};

void DrawWaitingBox(const Game& game, GameScreen& screen) {
  screen.DrawWaitingBox(game.config.strings[kTextWaitingFirst],
                        game.config.strings[kTextWaitingSecond]);
}

}  // namespace wz::game
