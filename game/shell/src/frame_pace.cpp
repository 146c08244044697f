#include "game/shell/frame_pace.h"

#include <algorithm>

#include "game/shell/frame_tick.h"

namespace wz {

namespace {

bool IsMovingScreen(const GameInstance& instance) {
  const GameState state = instance.game.match.game_state;
  const int32_t menu = instance.aim.club_menu.state;
  return state == STATE_GAUGE || state == STATE_FLIGHT ||
         (state == STATE_AIM && (menu == kClubMenuOpening || menu == kClubMenuClosing));
}

// A queued game message is taken by the next frame only while the game waits or aims with the
// club menu closed; in the other states it stays queued, and the frame need not come sooner.
bool TakesAGameMessage(const GameInstance& instance) {
  if (instance.queues.game_messages.empty()) return false;
  const GameState state = instance.game.match.game_state;
  return state == STATE_WAIT ||
         (state == STATE_AIM && instance.aim.club_menu.state == kClubMenuClosed);
}

uint32_t Remaining(uint32_t period, TimeStamp since, TimeStamp now) {
  const uint32_t elapsed = ElapsedMs(now, since);
  return elapsed >= period ? 0 : period - elapsed;
}

}  // namespace

uint32_t FrameWaitMs(const GameInstance& instance, TimeStamp frame_start, TimeStamp now) {
  const GameState state = instance.game.match.game_state;
  if (state == STATE_STARTUP || state == STATE_LOAD_HOLE) return 0;
  if (TakesAGameMessage(instance)) return 0;
  if (IsMovingScreen(instance)) return Remaining(kMovingFrameMs, frame_start, now);
  uint32_t wait = Remaining(kStillFrameMs, frame_start, now);
  if (instance.cursor.visible) {
    // The frame after the cursor's period has passed (the tick changes it only then).
    wait = std::min(wait, Remaining(kCursorFrameMs + 1, instance.cursor.timer, now));
  }
  return wait;
}

}  // namespace wz
