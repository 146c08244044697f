#include "game/shell/frame_tick.h"

#include <gtest/gtest.h>

#include "game/shell/phases/phase_dispatch.h"
#include "shell_rig.h"

namespace wz::game::testing {
namespace {

TEST(FrameTick, WaitingBoxShowsAfterTenSecondsOfWaitingAndThenEveryTenSeconds) {
  ShellRig rig;
  rig.G().match.game_state = STATE_WAIT;
  std::vector<uint32_t> shown_at;
  for (uint32_t t = 0; t <= 25000; t += 100) {
    const int before = rig.screen.waiting_boxes;
    rig.session.Frame();
    if (rig.screen.waiting_boxes != before) shown_at.push_back(t);
    rig.clock.Advance(100);
  }
  EXPECT_EQ(shown_at, (std::vector<uint32_t>{10100, 20300}));
}

TEST(FrameTick, WaitingBoxNeverShowsOutsideTheWaitState) {
  ShellRig rig;
  rig.G().match.game_state = STATE_AIM;
  for (int i = 0; i < 300; ++i) {
    rig.session.Frame();
    rig.clock.Advance(100);
  }
  EXPECT_EQ(rig.screen.waiting_boxes, 0);
}

TEST(FrameTick, AChatLineMakesTheNextFrameRedrawInsteadOfPresent) {
  ShellRig rig;
  rig.G().match.game_state = STATE_WAIT;
  rig.session.Frame();
  const int presents = rig.screen.presents;
  rig.Receive("BOB", "", TextPayload(GM_CHAT, "hi"));
  rig.session.Frame();
  EXPECT_EQ(rig.screen.presents, presents);
  EXPECT_FALSE(rig.session.Services().chat.TakeRedrawRequest());
  rig.session.Frame();
  EXPECT_EQ(rig.screen.presents, presents + 1);
}

TEST(FrameTick, CursorCyclesThroughThreePicturesEvery125Ms) {
  ShellRig rig;
  rig.G().match.game_state = STATE_WAIT;
  rig.Instance().cursor.visible = 1;
  std::vector<int32_t> frames;
  for (int i = 0; i < 4; ++i) {
    rig.clock.Advance(126);
    rig.session.Frame();
    frames.push_back(rig.Instance().cursor.frame);
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{1, 2, 0, 1}));
}

TEST(FrameTick, StartUpLoadsTheFirstHoleAndTheMasterBeginsItsTurn) {
  ShellRig rig;
  Game& game = rig.G();
  game.match.game_state = STATE_STARTUP;
  rig.course.Add({-200, -100, 200, 700, SURFACE_GREEN});
  rig.session.Frame();
  EXPECT_EQ(game.match.game_state, STATE_LOAD_HOLE);
  rig.session.Frame();
  EXPECT_EQ(game.match.game_state, STATE_WAIT);
  EXPECT_EQ(rig.holes.loads, 1);
  EXPECT_EQ(rig.transport.Codes(), (std::vector<GameMessageCode>{GM_PIN, GM_WIND, GM_TURN_BEGIN}));
}

TEST(FrameTick, AHoleThatCannotBeReadEndsTheGame) {
  ShellRig rig;
  rig.G().match.game_state = STATE_LOAD_HOLE;
  rig.G().match.current_hole = 7;  // no Hole.ini
  rig.session.Frame();
  EXPECT_TRUE(rig.session.Closing());
  EXPECT_EQ(rig.transport.Codes(), std::vector<GameMessageCode>{GM_GAME_END});
}

TEST(FrameTick, TurnBeginOnEveryGameEntersTheAimStateAndReportsReady) {
  ShellRig rig;
  Game& game = rig.G();
  game.match.game_state = STATE_WAIT;
  game.config.start.my_no = 1;
  ShotRecord turn = game.shot;
  turn.player = 0;
  rig.Receive("ALICE", "", ShotPayload(GM_TURN_BEGIN, turn));
  rig.session.Frame();
  EXPECT_EQ(game.match.game_state, STATE_AIM);
  EXPECT_EQ(game.match.current_player, 0);
  ASSERT_EQ(rig.transport.Count(GM_READY), 1u);
  EXPECT_EQ(rig.transport.sent.back().payload, PlayerNumberPayload(GM_READY, 1));
  EXPECT_EQ(rig.Instance().cursor.visible, 1);
}

TEST(FrameTick, ATurnPutsThePlaybacksBallBackAtTheAddress) {
  ShellRig rig;
  Game& game = rig.G();
  game.match.game_state = STATE_WAIT;
  // Where the last shot's playback left the ball.
  ShotPlayback& playback = rig.Instance().playback;
  playback.ball_visible = 0;
  playback.ball_picture_size = 5;
  playback.ball_screen_x = 123;
  playback.ball_screen_y = 45;
  ShotRecord turn = game.shot;
  turn.player = 0;
  rig.Receive("ALICE", "", ShotPayload(GM_TURN_BEGIN, turn));
  rig.session.Frame();
  ASSERT_EQ(game.match.game_state, STATE_AIM);
  EXPECT_EQ(playback.ball_visible, 1);
  EXPECT_EQ(playback.ball_picture_size, 0);
  EXPECT_EQ(playback.ball_screen_x, 400);
  EXPECT_EQ(playback.ball_screen_y, 530);
  EXPECT_EQ(playback.ball_3d, game.shot.shot_start);
}

// Every state has its own phase, and each phase answers the window as the state should: only the
// aim screen follows the pointer, only the aim screen and the gauge take a click, the chat input
// line shows over every screen but the loading ones and the gauge, and the screens of the hole
// rebuild their scene when the display is made again.
TEST(FrameTick, EveryStateIsDispatchedToAPhaseOfItsOwn) {
  struct Case {
    GameState state;
    bool hover, click, chat_input_line, scene;
  };
  const Case cases[] = {
      {STATE_STARTUP, false, false, false, false},
      {STATE_LOAD_HOLE, false, false, false, false},
      {STATE_WAIT, false, false, true, false},
      {STATE_AIM, true, true, true, true},
      {STATE_GAUGE, false, true, false, false},
      {STATE_FLIGHT, false, false, true, true},
      {STATE_BALL_STOPPED, false, false, true, true},
      {STATE_SCORE_CARD, false, false, true, false},
  };
  for (const Case& c : cases) {
    const Phase& phase = PhaseOf(c.state);
    const std::string name(GameStateName(c.state));
    EXPECT_EQ(phase.state, c.state) << name;
    EXPECT_EQ(phase.hover != nullptr, c.hover) << name;
    EXPECT_EQ(phase.click != nullptr, c.click) << name;
    EXPECT_EQ(phase.chat_input_line, c.chat_input_line) << name;
    EXPECT_EQ(phase.has_scene, c.scene) << name;
    EXPECT_NE(phase.tick, nullptr) << name;
  }
}

}  // namespace
}  // namespace wz::game::testing
