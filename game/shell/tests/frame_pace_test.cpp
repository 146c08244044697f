#include "game/shell/frame_pace.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/shell/frame_tick.h"

namespace wz::game {
namespace {

struct PaceCase {
  const char* name;
  std::function<void(GameInstance&)> set_up;
  TimeStamp frame_start;
  TimeStamp now;
  uint32_t wait;
};

TEST(FramePace, TheLoopWaitsOnlyWhileNothingIsDue) {
  const PaceCase cases[] = {
      {"loading the game", [](GameInstance& g) { g.game.match.game_state = STATE_STARTUP; }, 1000,
       1000, 0},
      {"loading a hole", [](GameInstance& g) { g.game.match.game_state = STATE_LOAD_HOLE; }, 1000,
       1000, 0},
      {"a queued game message",
       [](GameInstance& g) {
         g.game.match.game_state = STATE_WAIT;
         g.queues.game_messages.emplace_back();
       },
       1000, 1000, 0},
      {"a message queued behind the ball-stopped pause",
       [](GameInstance& g) {
         g.game.match.game_state = STATE_BALL_STOPPED;
         g.queues.game_messages.emplace_back();
       },
       1000, 1000, kStillFrameMs},
      {"the flight, 5 ms into a frame",
       [](GameInstance& g) { g.game.match.game_state = STATE_FLIGHT; }, 1000, 1005, 11},
      {"the gauge, a late frame", [](GameInstance& g) { g.game.match.game_state = STATE_GAUGE; },
       1000, 1040, 0},
      {"the club menu opening",
       [](GameInstance& g) {
         g.game.match.game_state = STATE_AIM;
         g.aim.club_menu.state = kClubMenuOpening;
       },
       1000, 1000, kMovingFrameMs},
      {"waiting without a cursor", [](GameInstance& g) { g.game.match.game_state = STATE_WAIT; },
       1000, 1002, kStillFrameMs - 2},
      {"aiming, the cursor's picture due in 6 ms",
       [](GameInstance& g) {
         g.game.match.game_state = STATE_AIM;
         g.cursor.visible = 1;
         g.cursor.timer = 1000 - kCursorFrameMs + 5;
       },
       1000, 1000, 6},
      {"aiming, the cursor's picture not due before the still frame",
       [](GameInstance& g) {
         g.game.match.game_state = STATE_AIM;
         g.cursor.visible = 1;
         g.cursor.timer = 1000;
       },
       1000, 1000, kStillFrameMs},
      {"the clock wrapped",
       [](GameInstance& g) { g.game.match.game_state = STATE_BALL_STOPPED; }, 0xFFFFFFF0u, 5,
       kStillFrameMs - 21},
  };
  for (const PaceCase& c : cases) {
    GameInstance instance;
    c.set_up(instance);
    EXPECT_EQ(FrameWaitMs(instance, c.frame_start, c.now), c.wait) << c.name;
  }
}

}  // namespace
}  // namespace wz::game
