#include "game/shell/phases/flight_phase.h"
#include "game/shell/phases/phase_dispatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/link/record_payloads.h"
#include "game/shell/phases/aim_phase.h"
#include "game/swing/swing.h"
#include "protocol/link/message_payloads.h"
#include "shell_rig.h"

namespace wz::game::testing {
namespace {

// Runs the game's frames every `step` ms for `ms` ms.
void RunFor(ShellRig& rig, uint32_t ms, uint32_t step = 100) {
  for (uint32_t t = 0; t < ms && !rig.session.Closing(); t += step) {
    rig.session.Frame();
    rig.clock.Advance(step);
  }
}

size_t RedLines(const ShellRig& rig, std::string_view prefix) {
  size_t n = 0;
  for (const ChatLine& line : rig.session.Chat().Log().lines) {
    n += line.colour == kChatRed && line.Text().starts_with(prefix) ? 1 : 0;
  }
  return n;
}

TEST(FrameFlow, ATurnWarnsAtFiftySecondsAndTimesOutOnceAtSixty) {
  ShellRig rig;
  rig.EnterMyTurn();
  RunFor(rig, 49000);
  EXPECT_EQ(RedLines(rig, "T11"), 0u);
  RunFor(rig, 2000);
  EXPECT_EQ(RedLines(rig, "T11"), 1u);
  EXPECT_EQ(rig.transport.Count(GM_TIME_OUT), 0u);
  RunFor(rig, 10000);  // both lines still shown: a line is hidden after 20 s
  EXPECT_EQ(RedLines(rig, "T11"), 1u);
  EXPECT_EQ(RedLines(rig, "T7"), 1u);
  EXPECT_EQ(rig.transport.Count(GM_TIME_OUT), 1u);
  EXPECT_EQ(rig.G().match.game_state, STATE_AIM);

  // When the time-out comes back, the shooter's gauge starts by itself.
  rig.Receive("ALICE", "", PlayerNumberPayload(GM_TIME_OUT, 0));
  rig.session.Frame();
  EXPECT_EQ(rig.G().match.game_state, STATE_GAUGE);
  EXPECT_EQ(rig.Instance().gauge.running, 1);
}

TEST(FrameFlow, AThirdTimeOutClosesThePlayersGame) {
  ShellRig rig;
  rig.EnterMyTurn();
  rig.G().players[0].time_outs = 2;
  RunFor(rig, 61000);
  EXPECT_TRUE(rig.session.Closing());
  EXPECT_EQ(rig.transport.Count(GM_GAME_END), 1u);
  EXPECT_EQ(rig.transport.Count(GM_TIME_OUT), 0u);
}

TEST(FrameFlow, AlonePlayerHasNoTimeLimit) {
  ShellRig rig;
  rig.EnterMyTurn();
  rig.G().match.player_count = 1;
  RunFor(rig, 70000, 500);
  EXPECT_EQ(rig.transport.Count(GM_TIME_OUT), 0u);
  EXPECT_EQ(RedLines(rig, "T11"), 0u);
  EXPECT_EQ(rig.G().match.game_state, STATE_AIM);
}

// The pointer moves onto the shot button and clicks it.
void ClickShotButton(ShellRig& rig) {
  const HitRect shot = ButtonHitRect(rig.Instance().hud, kHudShot);
  rig.session.MouseMove(shot.left + 1, shot.top + 1);
  rig.session.MouseDown(shot.left + 1, shot.top + 1);
}

TEST(FrameFlow, AGaugeLeftAloneStopsAtTheTopAndShootsAfterTheSameTimeAgain) {
  ShellRig rig;
  rig.EnterMyTurn();
  rig.session.Frame();
  ClickShotButton(rig);
  ASSERT_EQ(rig.G().match.game_state, STATE_GAUGE);
  const uint32_t rise_ms = 120u * 1000u / rig.Instance().own.swing.gauge_speed;
  const TimeStamp start = rig.Instance().own.swing.gauge_start;
  RunFor(rig, 3 * rise_ms, 10);
  ASSERT_EQ(rig.transport.Count(GM_SHOT), 1u);
  EXPECT_EQ(rig.G().match.game_state, STATE_WAIT);
  const SwingState& swing = rig.Instance().own.swing;
  EXPECT_NEAR(ElapsedMs(swing.first_click, start), rise_ms, 10);
  EXPECT_NEAR(ElapsedMs(swing.second_click, swing.first_click), rise_ms, 20);
}

TEST(FrameFlow, TheGaugeKeepsThatItWasDrawnFallingBack) {
  ShellRig rig;
  rig.EnterMyTurn();
  rig.session.Frame();
  ClickShotButton(rig);
  ASSERT_EQ(rig.G().match.game_state, STATE_GAUGE);
  rig.clock.Advance(200);
  rig.session.Frame();
  rig.session.MouseDown(0, 0);  // the first click
  EXPECT_EQ(rig.Instance().gauge.first_frame_drawn, 0);
  rig.clock.Advance(10);
  rig.session.Frame();
  EXPECT_EQ(rig.Instance().gauge.first_frame_drawn, 1);
  // The next gauge starts without it.
  rig.G().match.game_state = STATE_AIM;
  ClickShotButton(rig);
  EXPECT_EQ(rig.Instance().gauge.first_frame_drawn, 0);
}

// A shot from the tee of the test hole, computed and played back on this game.
void StartTeeShot(ShellRig& rig) {
  Game& game = rig.G();
  game.shot.club = 0;
  game.shot.ball_speed = 100.0f;
  game.shot.launch_angle = 12.0f;
  game.match.game_state = STATE_WAIT;
  rig.Instance().playback.shot = game.shot;
  rig.Instance().playback.shot_spare_byte = 0;
  EnterPhase(rig.Instance(), rig.session.Services(), STATE_FLIGHT);
}

// Messages wait while the ball flies: the stop reports the played shot, and an aim that arrived
// meanwhile becomes the turn's shot only after it.
TEST(FrameFlow, AnAimArrivingDuringTheFlightWaitsForTheStopReport) {
  ShellRig rig;
  StartTeeShot(rig);
  const ShotRecord played = rig.Instance().playback.shot;
  EXPECT_EQ(rig.G().shot, played);  // the played shot, with where it stopped, is the game's shot
  ShotRecord stray = played;
  stray.aim_point.x += 30.0f;
  stray.ball.z += 1.0f;
  rig.Receive("BOB", "", ShotPayload(GM_AIM, stray));
  RunFor(rig, static_cast<uint32_t>(rig.Instance().playback.path.last_index + 5) * kPlaybackStepMs,
         10);
  EXPECT_EQ(rig.G().shot, stray);
  ASSERT_EQ(rig.transport.Count(GM_BALL_STOPPED), 1u);
  for (const LinkEnvelope& envelope : rig.transport.sent) {
    if (envelope.Code() == GM_BALL_STOPPED) {
      EXPECT_EQ(DecodeShotRecord(envelope.Body()), played);
    }
  }
}

TEST(FrameFlow, PlaybackWithoutASwingStripEndsAndTheShooterReportsTheStop) {
  ShellRig rig;
  StartTeeShot(rig);
  ASSERT_EQ(rig.G().match.game_state, STATE_FLIGHT);
  const int32_t points = rig.Instance().playback.path.last_index;
  ASSERT_GT(points, 10);
  RunFor(rig, static_cast<uint32_t>(points + 5) * kPlaybackStepMs, 10);
  EXPECT_EQ(rig.G().match.game_state, STATE_WAIT);
  EXPECT_EQ(rig.transport.Count(GM_BALL_STOPPED), 1u);
  EXPECT_EQ(rig.Instance().cursor.visible, 1);
}

TEST(FrameFlow, ASlowMachinePlaysTheFlightInTheSameTime) {
  ShellRig fast;
  ShellRig slow;
  StartTeeShot(fast);
  StartTeeShot(slow);
  auto time_to_end = [](ShellRig& rig, uint32_t step) {
    uint32_t elapsed = 0;
    while (rig.G().match.game_state == STATE_FLIGHT && elapsed < 60000) {
      rig.session.Frame();
      rig.clock.Advance(step);
      elapsed += step;
    }
    return elapsed;
  };
  const uint32_t fast_ms = time_to_end(fast, 10);
  const uint32_t slow_ms = time_to_end(slow, 200);
  // The slow machine notices the end up to one of its frames late.
  EXPECT_NEAR(static_cast<double>(slow_ms), static_cast<double>(fast_ms), 2 * 200.0);
}

TEST(FrameFlow, TheBallWaitsForTheImpactFrameOfTheShootersSwing) {
  ShellRig rig;
  rig.G().config.impact_frames[0][0][SWING_DRIVER] = 5;
  StartTeeShot(rig);
  std::vector<int32_t> indexes;
  for (int i = 0; i < 8; ++i) {
    rig.clock.Advance(kPlaybackStepMs + 1);
    rig.session.Frame();
    indexes.push_back(rig.Instance().playback.ball_index);
  }
  EXPECT_EQ(indexes, (std::vector<int32_t>{0, 0, 0, 0, 1, 2, 3, 4}));
}

TEST(FrameFlow, BallPictureSizeNeverDividesByZeroOrConvertsANonFiniteValue) {
  struct Case {
    float start_depth, depth;
    int32_t size;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {{1.0f, 1.0f, 0}, {1.0f, 2.0f, 3}, {1.0f, 100.0f, 6}, {2.0f, 1.0f, 0},
                        {1.0f, 0.0f, 0}, {nan, 1.0f, 0},  {1.0f, inf, 6},    {inf, inf, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(BallPictureSize(c.start_depth, c.depth, 7), c.size)
        << c.start_depth << " / " << c.depth;
  }
}

}  // namespace
}  // namespace wz::game::testing
