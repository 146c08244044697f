#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

#include "engine/geometry/surface_kind.h"
#include "game/hud/aim_hud.h"
#include "game/hud/hud_layout.h"
#include "game/hud/picture_drawing.h"
#include "game/hud/score_card.h"
#include "game/hud/shot_view.h"
#include "hud_rig.h"
#include "protocol/game_setup/game_level.h"

namespace wz::game {
namespace {

using testing::HudRig;
using testing::Solid;
using testing::Strip;

constexpr uint32_t kRed = 0xF80000;
constexpr uint32_t kBlue = 0x0000F8;
constexpr uint32_t kGreen = 0x00FC00;
constexpr uint32_t kMagenta = 0xF800F8;

std::unique_ptr<HudRig> MakeRig() { return std::make_unique<HudRig>(); }

TEST(WindPicture, CalmBelowPointFourThenFiveStrengths) {
  const Vector3 ball{0, 0, 0}, aim{0, 0, 100};
  struct Case {
    float speed;
    int32_t column;
  };
  for (const Case c : {Case{0.39f, -1}, Case{0.4f, 0}, Case{1.0f, 1}, Case{3.0f, 4}, Case{9.0f, 4},
                       Case{std::numeric_limits<float>::quiet_NaN(), -1}}) {
    EXPECT_EQ(ChooseWindCell({0.0f, c.speed}, ball, aim).column, c.column) << c.speed;
  }
}

TEST(WindPicture, DirectionRowStaysInTheStrip) {
  const Vector3 ball{0, 0, 0};
  for (float direction : {0.0f, 1.0f, 3.14159f, 6.2831f, 6.2832f}) {
    for (const Vector3 aim : {Vector3{0, 0, 100}, Vector3{-100, 0, 0}, Vector3{0, 0, -1}}) {
      const WindCell cell = ChooseWindCell({direction, 2.0f}, ball, aim);
      EXPECT_GE(cell.row, 0);
      EXPECT_LT(cell.row, kWindDirections);
    }
  }
  // Looking down the hole with no wind turn: a quarter turn, row 4.
  EXPECT_EQ(ChooseWindCell({0.0f, 2.0f}, ball, {0, 0, 100}).row, 4);
  EXPECT_EQ(ChooseWindCell({0.0f, 2.0f}, ball, {std::numeric_limits<float>::quiet_NaN(), 0, 0}).row, 0);
}

TEST(LieEffect, ChosenByErrorLieAndClub) {
  struct Case {
    float error;
    int32_t lie, club;
    bool first;
    std::string_view picture;
  };
  const Case cases[] = {
      {20, SURFACE_FAIRWAY, 6, false, "AMowerS"}, {40, SURFACE_FAIRWAY, 6, false, ""},
      {40, SURFACE_BUNKER, 6, false, "ASandS"},    {10, SURFACE_TEE, 0, true, "ATee"},
      {10, SURFACE_TEE, 0, false, ""},            {10, SURFACE_FAIRWAY, 4, false, ""},
      {10, SURFACE_FAIRWAY, 12, false, "AMower"}, {10, SURFACE_BUNKER, 13, false, ""},
      {10, SURFACE_BUNKER, 12, false, "ASand"},   {60, SURFACE_BUNKER, 12, false, ""},
      {std::numeric_limits<float>::quiet_NaN(), SURFACE_TEE, 0, true, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseLieEffect(c.error, c.lie, c.club, c.first).picture, c.picture)
        << c.error << " " << c.lie << " " << c.club;
  }
}

TEST(Pictures, AMissingPictureIsSkippedAndTheScreenStillDraws) {
  auto rig = MakeRig();
  HudContext hud = rig->Context();
  DrawAimHud(hud, HudFrameOf(hud));
  // The panels are drawn even with no picture at all.
  EXPECT_EQ(rig->Pixel(250, 12), rig->PixelOf(kPanelColour));
  DrawFlightFrame(hud);
  DrawBallStoppedScreen(hud);
  DrawScoreCard(hud);
  rig->game.match.game_state = STATE_GAUGE;
  DrawGauge(hud, HudFrameOf(hud));
  EXPECT_EQ(rig->chat.lines, 4);
}

TEST(Pictures, EveryFrameIndexIsClampedToItsStrip) {
  auto rig = MakeRig();
  HudPictures& p = rig->pictures;
  // Row 0 is level 17, the last row level 0.
  std::vector<uint32_t> levels(kLevelCount, kBlue);
  levels.front() = kRed;
  levels.back() = kGreen;
  p.levels = Strip(16, kLevelIconHeight, levels);
  HudContext hud = rig->Context();
  DrawLevelIcon(hud, 40, 100, 100);
  EXPECT_EQ(rig->Pixel(108, 108), rig->PixelOf(kRed));
  DrawLevelIcon(hud, -3, 200, 100);
  EXPECT_EQ(rig->Pixel(208, 108), rig->PixelOf(kGreen));
  EXPECT_EQ(rig->Pixel(200, 100), rig->PixelOf(kLevelFrameColour));

  // Ball sizes past the strip draw the smallest ball.
  p.balls = Strip(12, kBallRowHeight, {kRed, kRed, kRed, kRed, kRed, kRed, kGreen});
  rig->playback.ball_visible = 1;
  rig->playback.ball_screen_x = 300;
  rig->playback.ball_screen_y = 300;
  rig->playback.ball_picture_size = 99;
  DrawBallPicture(hud, PlaybackBall(rig->playback));
  EXPECT_EQ(rig->Pixel(300, 300), rig->PixelOf(kGreen));

  // A splash beyond its sizes and steps, a swing frame beyond the strip.
  p.splash = Strip(kSplashWidth, kSplashHeight, {kRed, kBlue, kGreen}, true);
  p.swing = Strip(50, kSwingFrameHeight, {kRed, kMagenta});
  rig->playback.splash_counter = 2;
  rig->playback.splash_size = 7;
  rig->playback.splash_x = 200;
  rig->playback.splash_y = 100;
  rig->playback.swing_frame = 25;
  DrawFlightScene(hud);
  EXPECT_EQ(rig->Pixel(220, 130), rig->PixelOf(kGreen));
  EXPECT_EQ(rig->Pixel(120, 300), rig->PixelOf(kMagenta));
}

TEST(Pictures, PicturesAreClippedAtTheScreenEdges) {
  auto rig = MakeRig();
  rig->pictures.close = Solid(40, 40, kRed, true);
  rig->pictures.club_menu = Solid(400, 400, kBlue, true);
  rig->aim.club_menu.state = kClubMenuOpen;
  HudContext hud = rig->Context();
  DrawBottomPanel(hud, HudFrameOf(hud), true);
  EXPECT_EQ(rig->Pixel(799, 599), rig->PixelOf(kBlue));
  rig->aim.club_menu.state = kClubMenuClosed;
  DrawBottomPanel(hud, HudFrameOf(hud), true);
  EXPECT_EQ(rig->Pixel(799, 10), rig->PixelOf(kRed));
}

TEST(BallPicture, NotDrawnWithinTenPixelsOfTheEdge) {
  auto rig = MakeRig();
  rig->pictures.balls = Strip(12, kBallRowHeight, std::vector<uint32_t>(7, kRed));
  rig->playback.ball_visible = 1;
  HudContext hud = rig->Context();
  for (const auto& [x, y, drawn] : {std::tuple{5, 300, false}, std::tuple{10, 300, true},
                                   std::tuple{400, 595, false}, std::tuple{790, 590, true}}) {
    rig->back.Blit(nullptr, rig->view, nullptr);
    rig->playback.ball_screen_x = x;
    rig->playback.ball_screen_y = y;
    DrawBallPicture(hud, PlaybackBall(rig->playback));
    EXPECT_EQ(!rig->IsView(x, y), drawn) << x << "," << y;
  }
}

TEST(AimPole, SizeColumnByDepthAndClampedBehindTheEye) {
  auto rig = MakeRig();
  rig->pictures.aim_pole = Strip(kPoleColumnWidth, 64, std::vector<uint32_t>(kPoleColumns, kRed), true);
  HudContext hud = rig->Context();
  struct Case {
    float depth;
    bool in_front;
    int32_t column;
  };
  for (const Case c : {Case{150.0f, true, 8}, Case{100.0f, true, 8}, Case{50.0f, true, 4},
                       Case{5.0f, true, 0}, Case{-50.0f, false, 0}, Case{-1e30f, false, 0}}) {
    rig->views.depth = c.depth;
    rig->views.in_front = c.in_front;
    EXPECT_EQ(HudFrameOf(hud).pole.column, c.column) << c.depth;
  }
  // Behind the eye the pole is not drawn.
  rig->back.Blit(nullptr, rig->view, nullptr);
  const HudFrame behind = HudFrameOf(hud);
  DrawAimPole(hud, behind);
  EXPECT_TRUE(rig->IsView(behind.pole.x + 1, behind.pole.y + 10));
  rig->views.in_front = true;
  rig->views.depth = 50.0f;
  const HudFrame in_front = HudFrameOf(hud);
  DrawAimPole(hud, in_front);
  EXPECT_EQ(rig->Pixel(in_front.pole.x + 1, in_front.pole.y + 10), rig->PixelOf(kRed));
}

TEST(Gauge, NeverBeyondItsLastPictureNorBelowTheFirst) {
  auto rig = MakeRig();
  for (size_t v = 0; v < rig->pictures.gauge.size(); ++v) rig->pictures.gauge[v] = Solid(20, 20, kBlue, true);
  rig->pictures.gauge.front() = Solid(20, 20, kGreen, true);
  rig->pictures.gauge.back() = Solid(20, 20, kRed, true);
  rig->own.swing.gauge_speed = 100;
  rig->own.swing.gauge_start = 0;
  HudContext hud = rig->Context();
  rig->gauge.running = 1;
  hud.now = 60000;  // far past the top: value 6001
  EXPECT_EQ(GaugeValue(rig->own.swing, true, hud.now), 6001);
  DrawGauge(hud, HudFrameOf(hud));
  EXPECT_EQ(rig->Pixel(kGaugeOrigin.x + 5, kGaugeOrigin.y + 5), rig->PixelOf(kRed));
  // Falling back long after the first click: below zero, drawn as the empty gauge.
  rig->gauge.running = 0;
  rig->own.swing.first_click = 1000;
  hud.now = 5000;
  EXPECT_EQ(GaugeValue(rig->own.swing, false, hud.now), (1000 - 4000) * 100 / 1000);
  DrawGauge(hud, HudFrameOf(hud));
  EXPECT_EQ(rig->Pixel(kGaugeOrigin.x + 5, kGaugeOrigin.y + 5), rig->PixelOf(kGreen));
  // The power hint arrow at a mark outside 0..8 stays on its table.
  rig->game.config.start.game_level = LevelNumber(GameLevel::kBeginner);
  rig->own.swing.power_hint_mark = 40;
  rig->gauge.running = 1;
  DrawGauge(hud, HudFrameOf(hud));
}

TEST(BottomPanel, WindPictureNotOnTheGreenAndTheDivotFollowsTheDifficulty) {
  auto rig = MakeRig();
  rig->pictures.no_wind = Solid(80, 80, kBlue);
  rig->pictures.divot = Solid(20, 10, kRed);
  rig->game.wind = {0.0f, 0.39f};
  HudContext hud = rig->Context();
  DrawBottomPanel(hud, HudFrameOf(hud), true);
  EXPECT_EQ(rig->Pixel(kWindPicture.x + 5, kWindPicture.y + 5), rig->PixelOf(kBlue));
  rig->game.shot.lie = SURFACE_GREEN;
  DrawBottomPanel(hud, HudFrameOf(hud), true);
  EXPECT_TRUE(rig->IsView(kWindPicture.x + 5, kWindPicture.y + 5));

  rig->game.shot.lie = SURFACE_FAIRWAY;
  rig->game.shot.lie_difficulty = 2;
  DrawAimHud(hud, HudFrameOf(hud));
  EXPECT_EQ(rig->Pixel(kAddress.x, kAddress.y + 3), rig->PixelOf(kRed));
  rig->game.shot.lie = SURFACE_BUNKER;
  rig->game.shot.lie_difficulty = 1;
  DrawAimHud(hud, HudFrameOf(hud));
  EXPECT_TRUE(rig->IsView(kAddress.x, kAddress.y + 3));
}

TEST(BottomPanel, AnotherPlayersToggleReturnsFourSecondsAfterItsUse) {
  auto rig = MakeRig();
  rig->pictures.golfer_toggle.on.normal = Solid(30, 30, kRed, true);
  rig->game.config.start.my_no = 1;  // the shooter is player 0
  rig->aim.golfer_toggle_visible = 0;
  rig->aim.golfer_toggle_used = rig->now - 3000;
  rig->own.input.golfer_shown = 1;
  HudContext hud = rig->Context();
  DrawBottomPanel(hud, HudFrameOf(hud), true);
  EXPECT_TRUE(rig->IsView(kGolferToggle.x + 5, kGolferToggle.y + 5));
  hud.now = rig->aim.golfer_toggle_used + 4001;
  DrawBottomPanel(hud, HudFrameOf(hud), true);
  EXPECT_EQ(rig->Pixel(kGolferToggle.x + 5, kGolferToggle.y + 5), rig->PixelOf(kRed));
  // The drawing showed it from the frame; the aim screen's record is the flow's to change.
  EXPECT_EQ(rig->aim.golfer_toggle_visible, 0);
}

TEST(MapMarkers, TeamPlayShowsTheShootersAndTheOtherTeamsBall) {
  auto rig = MakeRig();
  rig->pictures.map_balls = Strip(10, 10, {kBlue, kRed, kGreen, kMagenta}, true);
  Game& game = rig->game;
  game.match.player_count = 4;
  game.match.team_play = 1;
  game.shot.player = 1;
  game.config.start.my_no = 3;
  for (int32_t i = 0; i < 4; ++i) {
    game.players[size_t(i)].colour = uint8_t(i);
    game.players[size_t(i)].ball = {float(-20 + 15 * i), 0.0f, 100.0f};
  }
  game.shot.ball = game.players[1].ball;
  HudContext hud = rig->Context();
  DrawMapMarkers(hud);
  const auto drawn = [&](int32_t player, uint32_t colour) {
    const auto& at = rig->state.ball_markers[size_t(player)];
    return rig->Pixel(at[0], at[1]) == rig->PixelOf(colour);
  };
  EXPECT_TRUE(drawn(1, kRed));
  EXPECT_TRUE(drawn(2, kGreen));
  // 100 yards from the tee: 260 / 300 pixels a yard up from the tee marker.
  EXPECT_EQ(rig->state.ball_markers[1][1], 10 + 280 - 86);
  // Ten yards right of the tee: 8.67 pixels, cut to 8.
  EXPECT_EQ(rig->state.ball_markers[2][0], 630 + 80 + 8);
  EXPECT_FALSE(drawn(0, kBlue));
  EXPECT_FALSE(drawn(3, kMagenta));
}

TEST(MapMarkers, NoAimMarkerNearTheMapsBottomNorWithoutAScale) {
  auto rig = MakeRig();
  rig->pictures.map_aim = Solid(6, 12, kRed);
  Game& game = rig->game;
  HudContext hud = rig->Context();
  game.shot.aim_point = {0.0f, 0.0f, 150.0f};
  DrawMapMarkers(hud);
  EXPECT_EQ(rig->Pixel(630 + 80, 10 + 280 - 130 - 3), rig->PixelOf(kRed));
  rig->back.Blit(nullptr, rig->view, nullptr);
  // Behind the tee the marker's foot falls within 5 pixels of the map's bottom edge (y 311).
  game.shot.aim_point = {0.0f, 0.0f, -25.0f};
  DrawMapMarkers(hud);
  EXPECT_NE(rig->Pixel(630 + 80, 311 - 3), rig->PixelOf(kRed));
  game.shot.aim_point = {0.0f, 0.0f, -15.0f};  // foot at y 303
  DrawMapMarkers(hud);
  EXPECT_EQ(rig->Pixel(630 + 80, 303 - 3), rig->PixelOf(kRed));
  // Tee and pin level in z: no scale, no marker, no division by zero.
  game.match.pin.z = 0.0f;
  EXPECT_FALSE(OverviewMapGeometry(game, rig->own.markers).has_value());
  DrawMapMarkers(hud);
}

TEST(FlightScene, InsetOnlyOnceTheBallIsTenYardsOut) {
  auto rig = MakeRig();
  rig->game.match.game_state = STATE_FLIGHT;
  rig->playback.path.last_index = 50;
  rig->playback.ball_visible = 1;
  HudContext hud = rig->Context();
  rig->playback.ball_3d = {0, 2, 8};
  DrawFlightFrame(hud);
  EXPECT_EQ(rig->views.ball_cam_views, 0);
  rig->playback.ball_3d = {0, 5, 30};
  DrawFlightFrame(hud);
  EXPECT_EQ(rig->views.ball_cam_views, 1);
  EXPECT_EQ(rig->Pixel(549, 450), rig->PixelOf(kBlack));
  // A putt that starts and stays within two yards of the pin shows no inset.
  rig->game.shot.start_lie = SURFACE_GREEN;
  rig->game.shot.shot_start = {0, 0, 298.5f};
  rig->playback.ball_index = 5;
  rig->playback.ball_3d = {0, 0, 299.5f};
  DrawFlightFrame(hud);
  EXPECT_EQ(rig->views.ball_cam_views, 1);
}

}  // namespace
}  // namespace wz::game
