#include "hud_screens.h"

#include "engine/geometry/surface_kind.h"
#include "game/hud/aim_hud.h"
#include "game/hud/score_card.h"
#include "game/hud/shot_view.h"
#include "platform/base/rand15.h"

namespace wz {

namespace {

void PlainAimScreen(ScreenRig& rig) {
  rig.game.match.game_state = STATE_AIM;
  rig.aim = AimScreen{};
  rig.gauge = GaugeRun{};
  rig.aim.hover.button[kHudShot] = 1;
  HudContext hud = rig.Context();
  DrawAimHud(hud);
}

void ClubMenuScreen(ScreenRig& rig) {
  rig.game.match.game_state = STATE_AIM;
  rig.aim = AimScreen{};
  rig.gauge = GaugeRun{};
  rig.aim.club_menu.state = kClubMenuOpen;
  rig.aim.club_menu.hover = 1;
  rig.aim.club_menu.hovered_club = 6;
  HudContext hud = rig.Context();
  DrawAimHud(hud);
}

void ChatMenuScreen(ScreenRig& rig) {
  rig.game.match.game_state = STATE_AIM;
  rig.aim = AimScreen{};
  rig.gauge = GaugeRun{};
  rig.aim.chat_menu_open = 1;
  rig.aim.hover.button[kHudChat] = 1;
  HudContext hud = rig.Context();
  DrawAimHud(hud);
}

void GaugeScreen(ScreenRig& rig) {
  PlainAimScreen(rig);
  rig.aim.hover.button[kHudShot] = 0;
  rig.game.match.game_state = STATE_GAUGE;
  rig.gauge.running = 1;
  rig.game.swing.gauge_speed = 80;
  rig.game.swing.gauge_start = rig.now - 1000;
  HudContext hud = rig.Context();
  DrawBottomPanel(hud, true);
  DrawGauge(hud);
}

void FlightFrame(ScreenRig& rig, int32_t steps) {
  if (rig.playback.path.last_index == 0) rig.ComputeDrive();
  rig.game.match.game_state = STATE_FLIGHT;
  rig.SetPlayback(steps);
  HudContext hud = rig.Context();
  DrawFlightFrame(hud);
}

void FlightBackswing(ScreenRig& rig) { FlightFrame(rig, 4); }
void FlightImpact(ScreenRig& rig) { FlightFrame(rig, 10); }
void FlightHigh(ScreenRig& rig) { FlightFrame(rig, 34); }

// The ball drops into the hole's water, seen from the tee: the splash over the pond.
void WaterSplash(ScreenRig& rig) {
  FlightFrame(rig, 30);
  ShotPlayback& flow = rig.playback;
  Vector3 water;
  int32_t x = 0, y = 0;
  if (rig.WaterOnScreen(water, x, y)) {
    flow.ball_3d = water;
    flow.ball_screen_x = x;
    flow.ball_screen_y = y;
  }
  flow.splash_counter = 3;
  flow.splash_size = 1;
  flow.splash_x = flow.ball_screen_x - 20;
  flow.splash_y = flow.ball_screen_y - 64;
  HudContext hud = rig.Context();
  DrawFlightFrame(hud);
}

void BallStopped(ScreenRig& rig) {
  if (rig.playback.path.last_index == 0) rig.ComputeDrive();
  rig.SetPlayback(kTrajectoryPoints + 40);
  rig.StopBall();
  HudContext hud = rig.Context();
  DrawBallStoppedScreen(hud);
}

void ScoreCard(ScreenRig& rig) {
  BallStopped(rig);
  rig.SettleVegasHole();
  HudContext hud = rig.Context();
  DrawScoreCard(hud);
}

void Loading(ScreenRig& rig) {
  const int32_t hole = rig.game.match.current_hole;
  rig.game.match.current_hole = rig.game.config.start.start_hole;
  Rand15Generator random;
  HudContext hud = rig.Context();
  DrawLoadingPicture(hud, random);
  rig.game.match.current_hole = hole;
}

}  // namespace

std::vector<HudScreen> HudScreenList() {
  return {
      {"aim", PlainAimScreen},
      {"aim-club-menu", ClubMenuScreen},
      {"aim-chat-menu", ChatMenuScreen},
      {"gauge", GaugeScreen},
      {"flight-backswing", FlightBackswing},
      {"flight-impact", FlightImpact},
      {"flight-high", FlightHigh},
      {"water-splash", WaterSplash},
      {"ball-stopped", BallStopped},
      {"score-card", ScoreCard},
      {"loading", Loading},
  };
}

}  // namespace wz
