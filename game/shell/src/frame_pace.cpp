#include "game/shell/frame_pace.h"

#include <algorithm>

#include "game/shell/frame_tick.h"
#include "game/shell/phases/phase_dispatch.h"

namespace wz::game {

namespace {

uint32_t Remaining(uint32_t period, TimeStamp since, TimeStamp now) {
  const uint32_t elapsed = ElapsedMs(now, since);
  return elapsed >= period ? 0 : period - elapsed;
}

}  // namespace

uint32_t FrameWaitMs(const GameInstance& instance, TimeStamp frame_start, TimeStamp now) {
  const Phase& phase = PhaseOf(instance.game.match.game_state);
  switch (phase.pace != nullptr ? phase.pace(instance) : FramePace::kStill) {
    case FramePace::kNow: return 0;
    case FramePace::kMoving: return Remaining(kMovingFrameMs, frame_start, now);
    case FramePace::kStill: break;
  }
  uint32_t wait = Remaining(kStillFrameMs, frame_start, now);
  if (instance.cursor.visible) {
    // The frame after the cursor's period has passed (the tick changes it only then).
    wait = std::min(wait, Remaining(kCursorFrameMs + 1, instance.cursor.timer, now));
  }
  return wait;
}

}  // namespace wz::game
