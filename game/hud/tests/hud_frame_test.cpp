#include "game/hud/hud_frame.h"

#include <gtest/gtest.h>

#include "engine/geometry/surface_kind.h"
#include "protocol/game_setup/game_level.h"
#include "protocol/game_setup/game_mode.h"

namespace wz::game {
namespace {

constexpr TimeStamp kNow = 50000;

// A two-player game on this game's aim screen (player 0's game), with button pictures of known
// sizes; player 0 shoots unless a test says otherwise.
struct FrameRig {
  FrameRig() {
    game.match.player_count = 2;
    game.match.game_state = STATE_AIM;
    game.config.start.my_no = 0;
    game.shot.player = 0;
    own.input.my_turn = 1;
    own.input.selectors_shown = 1;
    for (PictureSize& size : pictures.buttons) size = {20, 20};
    pictures.buttons[kHudShot] = {160, 120};
    pictures.buttons[kHudClub] = {60, 30};
    pictures.aim_pole.header.height = 64;
  }

  HudFrame Frame(std::optional<ScreenProjection> aim_point = std::nullopt) const {
    return ComputeHudFrame({game, own, rules, aim, gauge, pictures, now, aim_point});
  }

  // Player 1 shoots on this game's screen.
  void OthersTurn() {
    game.shot.player = 1;
    own.input.my_turn = 0;
  }

  // Player 1 shoots a putt within a yard that player 0, holed, may concede.
  void PuttToGive() {
    OthersTurn();
    game.config.start.opt_give = true;
    game.config.start.game_mode = ModeNumber(GameMode::kSkins);
    own.input.give_vote_available = 1;
    game.shot.distance_to_pin = 0.8f;
    game.players[0].holed = 1;
  }

  Game game;
  OwnPlay own;
  RulesState rules;
  AimScreen aim;
  GaugeRun gauge;
  HudPictures pictures;
  TimeStamp now = kNow;
};

TEST(HudFrame, WhoseGameAndTurnDecideWhichButtonsShowAndWhichTakeThePointer) {
  struct Expect {
    bool shown, live;
  };
  struct Case {
    const char* name;
    void (*set)(FrameRig&);
    Expect shot, club, angle_down, close, chat;
    bool aiming;
  };
  const Case cases[] = {
      {"this game's turn", [](FrameRig&) {}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, true},
      {"before every player is ready", [](FrameRig& r) { r.own.input.my_turn = 0; },
       {1, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, false},
      {"another player's turn", [](FrameRig& r) { r.OthersTurn(); },
       {0, 0}, {0, 0}, {0, 0}, {1, 1}, {1, 1}, false},
      {"club menu open", [](FrameRig& r) { r.aim.club_menu.state = kClubMenuOpen; },
       {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, false},
      {"club menu closing", [](FrameRig& r) { r.aim.club_menu.state = kClubMenuClosing; },
       {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, false},
      {"gauge running", [](FrameRig& r) { r.game.match.game_state = STATE_GAUGE; },
       {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, false},
      {"selectors hidden", [](FrameRig& r) { r.own.input.selectors_shown = 0; },
       {1, 1}, {1, 1}, {0, 1}, {1, 1}, {1, 1}, true},
  };
  for (const Case& c : cases) {
    FrameRig rig;
    c.set(rig);
    const HudFrame frame = rig.Frame();
    const auto check = [&](HudButton button, Expect expect) {
      EXPECT_EQ(frame.buttons[button].shown, expect.shown) << c.name << " button " << button;
      EXPECT_EQ(frame.buttons[button].live, expect.live) << c.name << " button " << button;
    };
    check(kHudShot, c.shot);
    check(kHudClub, c.club);
    check(kHudAngleDown, c.angle_down);
    check(kHudClose, c.close);
    check(kHudChat, c.chat);
    EXPECT_EQ(frame.aiming_live, c.aiming) << c.name;
  }
}

TEST(HudFrame, TheShotButtonIsLitWhileHoveredAndWhileTheGaugeRuns) {
  FrameRig rig;
  EXPECT_FALSE(rig.Frame().buttons[kHudShot].lit);
  rig.aim.hover.button[kHudShot] = 1;
  EXPECT_TRUE(rig.Frame().buttons[kHudShot].lit);
  rig.aim.hover.button[kHudShot] = 0;
  rig.game.match.game_state = STATE_GAUGE;
  EXPECT_TRUE(rig.Frame().buttons[kHudShot].lit);
  EXPECT_FALSE(rig.Frame().wind_shown);
}

TEST(HudFrame, TheGiveButtonStaysAfterThisGamesVoteButTakesNoSecondClick) {
  FrameRig rig;
  rig.PuttToGive();
  HudFrame frame = rig.Frame();
  EXPECT_TRUE(frame.buttons[kHudGive].shown);
  EXPECT_TRUE(frame.buttons[kHudGive].live);
  rig.own.input.give_vote_available = 0;
  frame = rig.Frame();
  EXPECT_TRUE(frame.buttons[kHudGive].shown);
  EXPECT_FALSE(frame.buttons[kHudGive].live);
  EXPECT_EQ(rig.own.input.give_vote_available, 0);  // asked without touching the game
  // The shooter's own game never offers it.
  rig.game.config.start.my_no = 1;
  rig.own.input.give_vote_available = 1;
  EXPECT_FALSE(rig.Frame().buttons[kHudGive].shown);
  EXPECT_FALSE(rig.Frame().buttons[kHudGive].live);
}

TEST(HudFrame, PowerBallAndSpinFollowTheirOwnRules) {
  FrameRig rig;
  rig.own.input.power_ball_allowed = 1;
  rig.own.input.power_balls_left = 0;
  rig.own.input.spin_allowed = 1;
  HudFrame frame = rig.Frame();
  // No power balls left: not drawn, yet the pointer still finds it (the click then does nothing).
  EXPECT_FALSE(frame.buttons[kHudPowerBall].shown);
  EXPECT_TRUE(frame.buttons[kHudPowerBall].live);
  rig.own.input.power_balls_left = 3;
  EXPECT_TRUE(rig.Frame().buttons[kHudPowerBall].shown);
  rig.own.input.power_ball_allowed = 0;
  EXPECT_FALSE(rig.Frame().buttons[kHudPowerBall].live);
  // Spin is drawn on the shooter's game only but takes the pointer wherever it is allowed.
  rig.OthersTurn();
  frame = rig.Frame();
  EXPECT_FALSE(frame.buttons[kHudSpin].shown);
  EXPECT_TRUE(frame.buttons[kHudSpin].live);
  EXPECT_FALSE(frame.buttons[kHudPowerBall].live);
}

TEST(HudFrame, AToggleUsedOnAnotherPlayersGameIsGoneForFourSeconds) {
  FrameRig rig;
  rig.OthersTurn();
  rig.aim.golfer_toggle_visible = 0;
  rig.aim.golfer_toggle_used = kNow - 3000;
  const HitRect toggle = ButtonHitRect(rig.pictures, kHudGolferToggle);
  HudFrame frame = rig.Frame();
  EXPECT_FALSE(frame.golfer_toggle_visible);
  EXPECT_FALSE(frame.buttons[kHudGolferToggle].shown);
  EXPECT_FALSE(PointerOn(frame, kHudGolferToggle, toggle.left, toggle.top));
  EXPECT_TRUE(frame.buttons[kHudGridToggle].shown);
  rig.now = kNow + 1000;  // 4000 ms after the use: not yet
  EXPECT_FALSE(rig.Frame().golfer_toggle_visible);
  rig.now = kNow + 1001;
  frame = rig.Frame();
  EXPECT_TRUE(frame.buttons[kHudGolferToggle].shown);
  EXPECT_TRUE(PointerOn(frame, kHudGolferToggle, toggle.left, toggle.top));
  // On the shooter's game it is back at once.
  rig.now = kNow;
  rig.game.shot.player = 0;
  EXPECT_TRUE(rig.Frame().golfer_toggle_visible);
}

TEST(HudFrame, ButtonsAreHitInTheirAreasAndOnlyWhileLive) {
  FrameRig rig;
  HudFrame frame = rig.Frame();
  struct Case {
    int32_t x, y;
    bool on_shot;
  };
  // The shot button is hit in (622, 461), 160 - 83 by 120 - 60, not over its whole picture.
  for (const Case c : {Case{583, 405, false}, Case{621, 461, false}, Case{622, 461, true},
                       Case{698, 520, true}, Case{699, 520, false}, Case{698, 521, false}}) {
    EXPECT_EQ(PointerOn(frame, kHudShot, c.x, c.y), c.on_shot) << c.x << "," << c.y;
  }
  // The club button's last 15 columns are not part of it.
  EXPECT_TRUE(PointerOn(frame, kHudClub, 720 + 44, 480));
  EXPECT_FALSE(PointerOn(frame, kHudClub, 720 + 45, 480));
  // Before every player is ready the area is there but the pointer does not take the button.
  rig.own.input.my_turn = 0;
  frame = rig.Frame();
  EXPECT_FALSE(PointerOn(frame, kHudShot, 622, 461));
  EXPECT_TRUE(InButtonArea(frame, kHudShot, 622, 461));
  // A picture that could not be loaded catches no click.
  rig.pictures.buttons[kHudClose] = {};
  EXPECT_FALSE(PointerOn(rig.Frame(), kHudClose, 784, 0));
}

TEST(HudFrame, TheChatMenuItemFollowsThePointerWhileTheMenuIsOpen) {
  FrameRig rig;
  EXPECT_FALSE(ChatMenuItemAt(rig.Frame(), 200, 450).has_value());
  rig.aim.chat_menu_open = 1;
  const HudFrame frame = rig.Frame();
  struct Case {
    int32_t x, y;
    std::optional<int32_t> item;
  };
  for (const Case c : {Case{100, 442, 0}, Case{431, 457, 0}, Case{200, 458, 1}, Case{200, 554, 7},
                       Case{200, 567, 7}, Case{200, 568, std::nullopt}, Case{99, 450, std::nullopt},
                       Case{432, 450, std::nullopt}, Case{200, 441, std::nullopt}}) {
    EXPECT_EQ(ChatMenuItemAt(frame, c.x, c.y), c.item) << c.x << "," << c.y;
  }
}

TEST(HudFrame, TheOpenClubMenuOffersClubsByTheLie) {
  FrameRig rig;
  const auto centre = [](int32_t club) {
    const ClubMenuRect& r = kClubMenuRects[static_cast<size_t>(club)];
    return std::pair{kClubMenuX + (r.left + r.right) / 2, kClubMenuY + (r.top + r.bottom) / 2};
  };
  rig.aim.club_menu.state = kClubMenuOpen;
  rig.game.shot.lie_difficulty = 0;
  HudFrame frame = rig.Frame();
  EXPECT_EQ(ClubAt(frame, centre(0).first, centre(0).second), 0);
  EXPECT_EQ(ClubAt(frame, centre(kPutter).first, centre(kPutter).second), -1);
  EXPECT_EQ(ClubAt(frame, kClubMenuX, kClubMenuY), -1);
  rig.game.shot.lie_difficulty = kMaxLieDifficulty;
  frame = rig.Frame();
  EXPECT_EQ(ClubAt(frame, centre(0).first, centre(0).second), -1);
  EXPECT_EQ(ClubAt(frame, centre(kPutter).first, centre(kPutter).second), kPutter);
  // While it opens or closes no club is under the pointer.
  rig.aim.club_menu.state = kClubMenuOpening;
  EXPECT_EQ(ClubAt(rig.Frame(), centre(kPutter).first, centre(kPutter).second), -1);
}

TEST(HudFrame, AimingClicksGoToTheMapOrTheMainViewOnThisGamesTurn) {
  FrameRig rig;
  const HudFrame frame = rig.Frame();
  struct Case {
    int32_t x, y;
    AimClick click;
  };
  for (const Case c : {Case{635, 15, AimClick::kMap}, Case{785, 305, AimClick::kMap},
                       Case{634, 100, AimClick::kMainView}, Case{786, 100, AimClick::kMainView},
                       Case{700, 306, AimClick::kMainView}, Case{300, 529, AimClick::kMainView},
                       Case{300, 530, AimClick::kNone}}) {
    EXPECT_EQ(AimClickAt(frame, c.x, c.y), c.click) << c.x << "," << c.y;
  }
  rig.own.input.my_turn = 0;
  EXPECT_EQ(AimClickAt(rig.Frame(), 700, 100), AimClick::kNone);
}

TEST(HudFrame, ThePoleShowsOnTheShootersGameWhollyOnTheScreen) {
  FrameRig rig;
  // Without the view's answer no pole is placed.
  EXPECT_FALSE(rig.Frame().pole_shown);
  struct Case {
    ScreenProjection aim_point;
    bool shown, over_panel;
  };
  for (const Case c : {Case{{300, 200, 50.0f, true}, true, false},
                       Case{{411, 200, 50.0f, true}, true, false},
                       Case{{412, 200, 50.0f, true}, true, true},
                       Case{{300, 200, 50.0f, false}, false, false},
                       Case{{300, 63, 50.0f, true}, false, false},
                       Case{{3, 200, 50.0f, true}, false, false},
                       Case{{797, 200, 50.0f, true}, false, true}}) {
    const HudFrame frame = rig.Frame(c.aim_point);
    EXPECT_EQ(frame.pole_shown, c.shown) << c.aim_point.x << "," << c.aim_point.y;
    EXPECT_EQ(frame.pole_over_panel, c.over_panel) << c.aim_point.x;
  }
  EXPECT_EQ(rig.Frame(ScreenProjection{300, 200, 50.0f, true}).pole.y, 200 - 64);
  rig.OthersTurn();
  EXPECT_FALSE(rig.Frame(ScreenProjection{300, 200, 50.0f, true}).pole_shown);
}

TEST(HudFrame, TheSlopePanelFollowsAnAimChangeForThreeSecondsAndStaysOnTheGreen) {
  FrameRig rig;
  EXPECT_FALSE(rig.Frame().slope_panel);
  rig.aim.aim_changed = 1;
  rig.aim.aim_change_time = kNow - 2999;
  EXPECT_TRUE(rig.Frame().slope_panel);
  rig.aim.aim_change_time = kNow - 3000;
  EXPECT_FALSE(rig.Frame().slope_panel);
  rig.game.shot.lie = SURFACE_GREEN;
  EXPECT_TRUE(rig.Frame().slope_panel);
  EXPECT_FALSE(rig.Frame().wind_shown);
  rig.game.config.start.free_mode = true;
  EXPECT_FALSE(rig.Frame().slope_panel);
}

TEST(HudFrame, TheBeginnerArrowMovesFromTheHintMarkToTheShotButton) {
  FrameRig rig;
  rig.gauge.running = 1;
  EXPECT_EQ(rig.Frame().gauge_arrow, GaugeArrow::kNone);
  rig.game.config.start.game_level = LevelNumber(GameLevel::kBeginner);
  EXPECT_EQ(rig.Frame().gauge_arrow, GaugeArrow::kAtHintMark);
  rig.gauge.running = 0;
  EXPECT_EQ(rig.Frame().gauge_arrow, GaugeArrow::kClearHintMark);
  rig.gauge.first_frame_drawn = 1;
  EXPECT_EQ(rig.Frame().gauge_arrow, GaugeArrow::kNone);
  rig.rules.swing_started = 1;
  EXPECT_EQ(rig.Frame().gauge_arrow, GaugeArrow::kAfterClick);
}

}  // namespace
}  // namespace wz::game
