#include "game/hud/hud_frame.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry/surface_kind.h"
#include "game/hud/hud_layout.h"
#include "game/hud/picture_drawing.h"
#include "game/rules/club_choice.h"
#include "game/rules/give_and_leave.h"
#include "platform/base/saturate.h"
#include "protocol/game_setup/game_level.h"

namespace wz::game {

namespace {

constexpr int32_t kPoleFarDepth = 100;
constexpr int32_t kPoleOverPanelX = 408;

bool SlopePanelShown(const Game& game, const AimScreen& aim, TimeStamp now) {
  const bool recent = aim.aim_changed && ElapsedMs(now, aim.aim_change_time) < kSlopePanelShownMs;
  return !game.config.start.free_mode && (recent || game.shot.lie == SURFACE_GREEN);
}

GaugeArrow ChooseGaugeArrow(bool beginner, const GaugeRun& gauge, const RulesState& rules) {
  if (!beginner) return GaugeArrow::kNone;
  if (gauge.running) return GaugeArrow::kAtHintMark;
  if (!gauge.first_frame_drawn) return GaugeArrow::kClearHintMark;
  return rules.swing_started ? GaugeArrow::kAfterClick : GaugeArrow::kNone;
}

// Places the buttons of one frame: on the panel while the club menu is closed, and taking the
// pointer only then and only on the aim screen.
struct ButtonPlacer {
  HudFrame& frame;
  const HudPictures& pictures;
  const HoverFlags& hover;
  bool panel;
  bool pointer;

  void Place(HudButton button, bool shown, bool lit, bool live) const {
    FrameButton& b = frame.buttons[button];
    b.shown = panel && shown;
    b.lit = lit;
    b.live = pointer && live;
    b.area = ButtonHitRect(pictures, button);
  }
  bool Hovered(HudButton button) const { return hover.button[button] != 0; }
  bool Pressed(HudButton button) const { return hover.pressed == static_cast<int32_t>(button); }
};

// The shooter's controls: shot, club, power ball, spin and the selectors.
void PlaceShooterButtons(const ButtonPlacer& at, const Game& game, const OwnPlay& own) {
  const TurnInput& input = own.input;
  const bool shooter = at.frame.shooters_game;
  const bool my_turn = at.frame.my_turn;
  at.Place(kHudShot, shooter, at.Hovered(kHudShot) || game.match.game_state == STATE_GAUGE,
           my_turn);
  at.Place(kHudClub, shooter, at.Hovered(kHudClub), my_turn);
  at.Place(kHudPowerBall, shooter && input.power_ball_allowed && input.power_balls_left > 0,
           at.Hovered(kHudPowerBall), my_turn && input.power_ball_allowed);
  at.Place(kHudSpin, shooter && input.spin_allowed, at.Hovered(kHudSpin), input.spin_allowed != 0);
  at.frame.buttons[kHudSpin].on = input.backspin_choice != 0;

  const bool selectors = shooter && input.selectors_shown;
  at.Place(kHudTrajectorySelector,
           selectors && (at.Hovered(kHudAngleDown) || at.Hovered(kHudAngleUp)), false, my_turn);
  at.Place(kHudCurveSelector,
           selectors && (at.Hovered(kHudCurveLeft) || at.Hovered(kHudCurveRight)), false, my_turn);
  for (HudButton button : {kHudAngleDown, kHudAngleUp, kHudCurveLeft, kHudCurveRight}) {
    at.Place(button, selectors, at.Pressed(button), my_turn);
  }
  at.frame.trajectory_step = std::min<int32_t>(own.swing.trajectory_selector, kSelectorSteps - 1);
  at.frame.curve_step = std::min<int32_t>(own.swing.curve_selector, kSelectorSteps - 1);
}

// What every game shows: the close and chat buttons, the view toggles, and the give button of the
// players who are not shooting.
void PlaceEveryGamesButtons(const ButtonPlacer& at, const Game& game, const OwnPlay& own) {
  HudFrame& frame = at.frame;
  at.Place(kHudClose, true, false, true);
  at.Place(kHudChat, true, at.Hovered(kHudChat), true);
  at.Place(kHudGolferToggle, frame.golfer_toggle_visible, at.Hovered(kHudGolferToggle),
           frame.golfer_toggle_visible);
  frame.buttons[kHudGolferToggle].on = own.input.golfer_shown != 0;
  at.Place(kHudGridToggle, frame.grid_toggle_visible, at.Hovered(kHudGridToggle),
           frame.grid_toggle_visible);
  frame.buttons[kHudGridToggle].on = own.input.grid_shown != 0;
  at.Place(kHudGive, !frame.shooters_game && GiveOnOffer(game), at.Hovered(kHudGive),
           GiveRuleHolds(game, own.input));
}

void PlaceClubMenu(HudFrame& frame, const HudFrameInputs& in) {
  const ClubMenu& menu = in.aim.club_menu;
  frame.club_menu_state = menu.state;
  frame.club_menu_frame = std::clamp(menu.frame, 0, 2);
  const bool club_shown = menu.hover && menu.hovered_club >= 0 && menu.hovered_club < kClubCount;
  frame.club_menu_club = club_shown ? menu.hovered_club : -1;
  for (int32_t club = 0; club < kClubCount; ++club) {
    frame.clubs_offered[static_cast<size_t>(club)] = ClubOffered(club, in.game.shot.lie_difficulty);
  }
  frame.club_menu_live = menu.state == kClubMenuOpen && in.game.match.game_state == STATE_AIM;
}

}  // namespace

AimPole PlaceAimPole(const ScreenProjection& aim_point, int32_t pole_height) {
  // Behind the eye the depth is negative: the column stays in the strip all the same.
  const float depth = std::isfinite(aim_point.depth) ? aim_point.depth : 0.0f;
  AimPole pole;
  pole.column =
      depth >= kPoleFarDepth
          ? kPoleColumns - 1
          : std::clamp(SaturatingToInt32(std::trunc(double{depth} / kPoleFarDepth * kPoleColumns)),
                       0, kPoleColumns - 1);
  pole.x = aim_point.x - 4;
  pole.y = aim_point.y - pole_height;
  pole.on_screen = aim_point.in_front && pole.x >= 0 && pole.x + kPoleColumnWidth <= kScreenWidth &&
                   pole.y >= 0 && pole.y + pole_height <= kScreenHeight;
  return pole;
}

bool ToggleVisible(uint8_t kept_visible, TimeStamp used, bool shooters_game, TimeStamp now) {
  return kept_visible || shooters_game || ElapsedMs(now, used) > kToggleReturnMs;
}

HudFrame ComputeHudFrame(const HudFrameInputs& in) {
  const Game& game = in.game;
  const AimScreen& aim = in.aim;
  HudFrame frame;
  frame.shooters_game = IsShootersGame(game);
  frame.my_turn = in.own.input.my_turn != 0;
  frame.beginner = game.config.start.game_level == GameLevel::kBeginner;
  frame.golfer_toggle_visible =
      ToggleVisible(aim.golfer_toggle_visible, aim.golfer_toggle_used, frame.shooters_game, in.now);
  frame.grid_toggle_visible =
      ToggleVisible(aim.grid_toggle_visible, aim.grid_toggle_used, frame.shooters_game, in.now);
  const bool panel = aim.club_menu.state == kClubMenuClosed;
  const bool pointer = panel && game.match.game_state == STATE_AIM;
  const ButtonPlacer placer{frame, in.pictures, aim.hover, panel, pointer};
  PlaceShooterButtons(placer, game, in.own);
  PlaceEveryGamesButtons(placer, game, in.own);
  frame.beginner_guide =
      panel && frame.shooters_game && frame.beginner && !in.rules.swing_started;
  frame.guide = aim.hover.button[kHudShot] ? 1 : 0;
  frame.chat_menu_open = aim.chat_menu_open != 0;
  frame.chat_menu_live = pointer && frame.chat_menu_open;
  frame.aiming_live = pointer && frame.my_turn;
  PlaceClubMenu(frame, in);
  frame.wind_shown = game.match.game_state != STATE_GAUGE && game.shot.lie != SURFACE_GREEN;
  if (in.aim_point) {
    frame.pole = PlaceAimPole(*in.aim_point, in.pictures.aim_pole.header.height);
    frame.pole_shown = frame.shooters_game && frame.pole.on_screen;
    frame.pole_over_panel = frame.pole.x >= kPoleOverPanelX;
  }
  frame.slope_panel = SlopePanelShown(game, aim, in.now);
  frame.gauge_arrow = ChooseGaugeArrow(frame.beginner, in.gauge, in.rules);
  return frame;
}

bool PointerOn(const HudFrame& frame, HudButton button, int32_t x, int32_t y) {
  return frame.buttons[button].live && InButtonArea(frame, button, x, y);
}

bool InButtonArea(const HudFrame& frame, HudButton button, int32_t x, int32_t y) {
  const HitRect& r = frame.buttons[button].area;
  return PointInRect(x, y, r.left, r.top, r.width, r.height);
}

bool InChatMenu(const HudFrame& frame, int32_t x, int32_t y) {
  return frame.chat_menu_live && InChatMenuRect(x, y);
}

std::optional<int32_t> ChatMenuItemAt(const HudFrame& frame, int32_t x, int32_t y) {
  if (!InChatMenu(frame, x, y)) return std::nullopt;
  return ChatMenuItemAtY(y);
}

int32_t ClubAt(const HudFrame& frame, int32_t x, int32_t y) {
  if (!frame.club_menu_live) return -1;
  for (int32_t club = 0; club < kClubCount; ++club) {
    if (frame.clubs_offered[static_cast<size_t>(club)] && InClubMenuRect(club, x, y)) return club;
  }
  return -1;
}

AimClick AimClickAt(const HudFrame& frame, int32_t x, int32_t y) {
  if (!frame.aiming_live) return AimClick::kNone;
  if (InMapClickArea(x, y)) return AimClick::kMap;
  return y < kMainViewBottom ? AimClick::kMainView : AimClick::kNone;
}

}  // namespace wz::game
