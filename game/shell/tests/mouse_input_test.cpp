#include "game/shell/phases/aim_phase.h"

#include <gtest/gtest.h>

#include "engine/geometry/surface_kind.h"
#include "game/shell/phases/phase_dispatch.h"
#include "shell_rig.h"

namespace wz::game::testing {
namespace {

TEST(MouseInput, PointInRectTakesTheLeftAndTopEdgesOnly) {
  struct Case {
    int32_t x, y;
    bool inside;
  };
  const Case cases[] = {{10, 20, true}, {29, 59, true}, {30, 20, false}, {10, 60, false},
                        {9, 20, false}, {10, 19, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(PointInRect(c.x, c.y, 10, 20, 20, 40), c.inside) << c.x << "," << c.y;
  }
}

// Opens the club menu, lets it animate open, and clicks the given club.
void ChooseClub(ShellRig& rig, int32_t club) {
  const HitRect button = ButtonHitRect(rig.Instance().hud, kHudClub);
  rig.session.MouseMove(button.left + 1, button.top + 1);
  rig.session.MouseDown(button.left + 1, button.top + 1);
  for (int i = 0; i < 10 && rig.Instance().aim.club_menu.state != kClubMenuOpen; ++i) {
    rig.clock.Advance(70);
    RunFrameFlow(rig.Instance(), rig.session.Services());
  }
  ASSERT_EQ(rig.Instance().aim.club_menu.state, kClubMenuOpen);
  const ClubMenuRect& r = kClubMenuRects[static_cast<size_t>(club)];
  rig.session.MouseMove(kClubMenuX + r.left + 1, kClubMenuY + r.top + 1);
  rig.session.MouseDown(kClubMenuX + r.left + 1, kClubMenuY + r.top + 1);
}

TEST(MouseInput, ChoosingAClubSendsTheAimAndOnTheGreenGivesThePutter) {
  ShellRig rig;
  rig.EnterMyTurn();
  rig.G().shot.lie_difficulty = 1;
  RunFrameFlow(rig.Instance(), rig.session.Services());
  ASSERT_TRUE(rig.Instance().own.input.my_turn);
  ChooseClub(rig, 8);
  EXPECT_EQ(rig.G().shot.club, 8);
  EXPECT_EQ(rig.G().shot.swing_kind, SWING_IRON);
  EXPECT_EQ(rig.Instance().aim.club_menu.state, kClubMenuClosing);
  ASSERT_EQ(rig.transport.Count(GM_AIM), 1u);

  rig.G().shot.lie = SURFACE_GREEN;
  for (int i = 0; i < 10 && rig.Instance().aim.club_menu.state != kClubMenuClosed; ++i) {
    rig.clock.Advance(70);
    RunFrameFlow(rig.Instance(), rig.session.Services());
  }
  ChooseClub(rig, 2);
  EXPECT_EQ(rig.G().shot.club, kPutter);
  EXPECT_EQ(rig.G().shot.swing_kind, SWING_PUTT);
  EXPECT_EQ(rig.Instance().own.input.spin_allowed, 0);
}

TEST(MouseInput, SelectorsStayWithinTheirRange) {
  ShellRig rig;
  rig.EnterMyTurn();
  RunFrameFlow(rig.Instance(), rig.session.Services());
  const HitRect down = ButtonHitRect(rig.Instance().hud, kHudAngleDown);
  const HitRect up = ButtonHitRect(rig.Instance().hud, kHudAngleUp);
  auto click = [&](const HitRect& r) {
    rig.session.MouseMove(r.left + 1, r.top + 1);
    rig.session.MouseDown(r.left + 1, r.top + 1);
  };
  for (int i = 0; i < 4; ++i) click(down);
  EXPECT_EQ(rig.Instance().own.swing.trajectory_selector, 0);
  for (int i = 0; i < 6; ++i) click(up);
  EXPECT_EQ(rig.Instance().own.swing.trajectory_selector, 4);
}

// Every player is ready and BOB shoots: this game aims at nothing.
void EnterBobsTurn(ShellRig& rig) {
  rig.EnterMyTurn();
  rig.G().shot.player = 1;
  rig.G().match.current_player = 1;
  RunFrameFlow(rig.Instance(), rig.session.Services());
}

// The pointer moves onto the button and clicks it.
void ClickButton(ShellRig& rig, HudButton button) {
  const HitRect r = ButtonHitRect(rig.Instance().hud, button);
  rig.session.MouseMove(r.left + 1, r.top + 1);
  rig.session.MouseDown(r.left + 1, r.top + 1);
}

TEST(MouseInput, ClicksOnAnotherPlayersTurnReachOnlyTheButtonsOfEveryTurn) {
  ShellRig rig;
  EnterBobsTurn(rig);
  ASSERT_FALSE(rig.Instance().own.input.my_turn);
  ClickButton(rig, kHudShot);
  EXPECT_EQ(rig.G().match.game_state, STATE_AIM);
  ClickButton(rig, kHudClose);
  EXPECT_TRUE(rig.session.Closing());
  EXPECT_EQ(rig.transport.Codes(), std::vector<GameMessageCode>{GM_GAME_END});
}

TEST(MouseInput, AToggleUsedOnAnotherPlayersTurnTakesNoClickUntilItIsBack) {
  ShellRig rig;
  EnterBobsTurn(rig);
  const int32_t shown = rig.Instance().own.input.golfer_shown;
  ClickButton(rig, kHudGolferToggle);
  EXPECT_NE(rig.Instance().own.input.golfer_shown, shown);
  rig.clock.Advance(4000);
  ClickButton(rig, kHudGolferToggle);  // gone from the panel: the click finds nothing
  EXPECT_NE(rig.Instance().own.input.golfer_shown, shown);
  rig.clock.Advance(1);
  RunFrameFlow(rig.Instance(), rig.session.Services());
  EXPECT_EQ(rig.Instance().aim.golfer_toggle_visible, 1);
  ClickButton(rig, kHudGolferToggle);
  EXPECT_EQ(rig.Instance().own.input.golfer_shown, shown);
}

TEST(MouseInput, MapClickAimsOnlyNearerThePinAndNeverWithoutAScale) {
  ShellRig rig;
  rig.EnterMyTurn();
  Game& game = rig.G();
  rig.course.Add({-200, -100, 200, 700, SURFACE_FAIRWAY});
  game.shot.ball = game.hole.tee;
  const Vector3 aim_before = game.shot.aim_point;
  // No markers yet: the map has no scale.
  MapClickToAim(rig.G(), rig.Instance().own.markers, rig.session.Services(), 710, 150);
  EXPECT_EQ(game.shot.aim_point, aim_before);

  rig.Instance().own.markers = {{80, 20}, {80, 280}};  // pin, tee
  MapClickToAim(rig.G(), rig.Instance().own.markers, rig.session.Services(), 710, 150);
  EXPECT_NEAR(game.shot.aim_point.x, 0.0f, 1.0f);
  EXPECT_GT(game.shot.aim_point.z, 100.0f);
  EXPECT_LT(game.shot.aim_point.z, 140.0f);

  // Behind the ball: farther from the pin, nothing changes.
  const Vector3 aim_set = game.shot.aim_point;
  MapClickToAim(rig.G(), rig.Instance().own.markers, rig.session.Services(), 710, 300);
  EXPECT_EQ(game.shot.aim_point, aim_set);
}

}  // namespace
}  // namespace wz::game::testing
