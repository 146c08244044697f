#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "engine/geometry/surface_kind.h"
#include "game/hud/aim_hud.h"
#include "game/hud/hud_layout.h"
#include "game/hud/picture_drawing.h"
#include "game/hud/shot_view.h"
#include "game/swing/club_table.h"
#include "platform/base/saturate.h"

namespace wz {

namespace {

constexpr uint32_t kToggleReturnMs = 4000;
constexpr int32_t kPoleOverPanelX = 408;
constexpr double kWindStrengthScale = 1.6666666;
constexpr float kCalmBelow = 0.4f;

const PaletteImage& Lit(const ButtonPictures& button, bool lit) {
  return lit ? button.lit : button.normal;
}

const PaletteImage& ToggleLook(const TogglePictures& toggle, bool on, bool hovered) {
  return Lit(on ? toggle.on : toggle.off, hovered);
}

int32_t PictureWidth(const PaletteImage& picture) { return picture.header.width; }

void DrawWind(HudContext& hud) {
  const WindCell cell = ChooseWindCell(hud.game.wind, hud.views.CameraBall(), hud.views.CameraAim());
  const HudPictures& p = hud.pictures;
  if (cell.column < 0) {
    DrawPicture(hud.back_buffer, p.no_wind, kWindPicture.x, kWindPicture.y);
    return;
  }
  DrawPicturePart(hud.back_buffer, p.wind,
                  StripCell(p.wind, cell.column, cell.row, kWindCellWidth, kWindCellHeight),
                  kWindPicture.x, kWindPicture.y);
}

void DrawClubNames(HudContext& hud, int32_t club, int32_t centre_x, int32_t name_y,
                   int32_t nickname_y, bool with_carry) {
  const ClubSpec& spec = kClubTable[static_cast<size_t>(std::clamp(club, 0, kClubCount - 1))];
  std::string name(spec.name);
  if (with_carry) {
    char carry[64];
    std::snprintf(carry, sizeof carry, "%s (%3.0f yard)", name.c_str(), double{spec.column[kClubCarry]});
    name = carry;
  }
  DrawHudText(hud, HudFont(hud, hud.language_font, 8, 16, 1), centre_x, name_y, kYellow, name,
              kTextAlignCenter);
  DrawHudText(hud, HudFont(hud, hud.language_font, 6, 12, 0), centre_x, nickname_y, kWhite,
              spec.nickname, kTextAlignCenter);
}

void DrawSelectors(HudContext& hud) {
  const HudPictures& p = hud.pictures;
  const SwingState& swing = hud.game.swing;
  const HoverFlags& hover = hud.flow.hover;
  Surface& out = hud.back_buffer;
  if (hover.button[kHudAngleDown] || hover.button[kHudAngleUp]) {
    DrawPicture(out, p.angle_steps[std::min<size_t>(swing.trajectory_selector, kSelectorSteps - 1)],
                kSelectors.x, kSelectors.y);
  }
  if (hover.button[kHudCurveLeft] || hover.button[kHudCurveRight]) {
    DrawPicture(out, p.curve_steps[std::min<size_t>(swing.curve_selector, kSelectorSteps - 1)],
                kSelectors.x, kSelectors.y);
  }
  const auto pressed = [&](HudButton button) { return hover.pressed == static_cast<int32_t>(button); };
  DrawPicture(out, Lit(p.angle_down, pressed(kHudAngleDown)), kAngleDown.x, kAngleDown.y);
  DrawPicture(out, Lit(p.angle_up, pressed(kHudAngleUp)), kAngleUp.x, kAngleUp.y);
  DrawPicture(out, Lit(p.curve_left, pressed(kHudCurveLeft)), kCurveLeft.x, kCurveLeft.y);
  DrawPicture(out, Lit(p.curve_right, pressed(kHudCurveRight)), kCurveRight.x, kCurveRight.y);
}

void DrawShooterControls(HudContext& hud) {
  const Game& game = hud.game;
  const HudPictures& p = hud.pictures;
  const HoverFlags& hover = hud.flow.hover;
  const TurnInput& input = game.input;
  Surface& out = hud.back_buffer;
  const bool beginner = game.config.start.game_level == kBeginnerLevel;

  DrawPicture(out, Lit(p.club, hover.button[kHudClub] != 0), kClubButton.x, kClubButton.y);
  DrawClubNames(hud, game.shot.club, kClubButton.x + PictureWidth(p.club.normal) / 2, kClubNameY,
                kClubNicknameY, false);
  if (input.power_ball_allowed && input.power_balls_left > 0) {
    DrawPicture(out, Lit(p.power_ball, hover.button[kHudPowerBall] != 0), kPowerBallButton.x,
                kPowerBallButton.y);
  }
  if (input.spin_allowed) {
    DrawPicture(out, ToggleLook(p.spin, input.backspin_choice != 0, hover.button[kHudSpin] != 0),
                kSpinButton.x, kSpinButton.y);
  }
  if (input.selectors_shown) DrawSelectors(hud);
  const bool shot_lit = hover.button[kHudShot] != 0 || game.match.game_state == STATE_GAUGE;
  DrawPicture(out, Lit(p.shot, shot_lit), kGaugeOrigin.x, kGaugeOrigin.y);
  if (beginner) {
    ToggleBeginnerBlink(hud);
    if (!hud.rules.swing_started) {
      DrawPicture(out, p.guides[hover.button[kHudShot] ? 1 : 0], kBeginnerGuide.x, kBeginnerGuide.y);
      DrawPicture(out, p.big_arrows[hud.state.blink & 1], kBigArrow.x, kBigArrow.y);
    }
  }
}

void DrawClubMenu(HudContext& hud) {
  const HudPictures& p = hud.pictures;
  const FlowState& flow = hud.flow;
  Surface& out = hud.back_buffer;
  if (flow.club_menu_state == kClubMenuOpening || flow.club_menu_state == kClubMenuClosing) {
    const size_t frame = static_cast<size_t>(std::clamp(flow.club_menu_frame, 0, 2));
    DrawPicture(out, p.club_menu_frames[frame], kClubMenuOrigin.x, kClubMenuOrigin.y);
    return;
  }
  DrawPicture(out, p.club_menu, kClubMenuOrigin.x, kClubMenuOrigin.y);
  if (!flow.club_menu_hover || flow.hovered_club < 0 || flow.hovered_club >= kClubCount) return;
  const PaletteImage& club = p.club_pictures[static_cast<size_t>(flow.hovered_club)];
  const int32_t right = kClubMenuOrigin.x + PictureWidth(p.club_menu);
  DrawPicture(out, club, right - PictureWidth(club), kClubMenuOrigin.y);
  DrawClubNames(hud, flow.hovered_club, kClubMenuNameCentre.x, kClubMenuNameCentre.y,
                kClubMenuNicknameY, hud.game.config.start.game_level == kBeginnerLevel);
}

}  // namespace

WindCell ChooseWindCell(const WindState& wind, const Vector3& ball, const Vector3& aim) {
  constexpr double kTwoPi = 2.0 * std::numbers::pi;
  double a = std::atan2(double{aim.x} - ball.x, double{aim.z} - ball.z) + std::numbers::pi / 2 +
             wind.direction;
  WindCell cell;
  if (std::isfinite(a)) {
    a = std::fmod(a, kTwoPi);
    if (a < 0) a += kTwoPi;
    cell.row = std::clamp(SaturatingToInt32(std::trunc(kWindDirections * a / kTwoPi)), 0,
                          kWindDirections - 1);
  }
  if (!std::isfinite(wind.speed) || wind.speed < kCalmBelow) {
    cell.column = -1;
  } else {
    cell.column = std::clamp(SaturatingToInt32(std::trunc(double{wind.speed} * kWindStrengthScale)),
                             0, kWindStrengths - 1);
  }
  return cell;
}

void DrawBottomPanel(HudContext& hud, bool restore) {
  const Game& game = hud.game;
  FlowState& flow = hud.flow;
  const HudPictures& p = hud.pictures;
  const HoverFlags& hover = flow.hover;
  Surface& out = hud.back_buffer;
  const bool shooters_game = game.shot.player == game.MyNumber();

  if (shooters_game || ElapsedMs(hud.now, flow.golfer_toggle_used) > kToggleReturnMs) {
    flow.golfer_toggle_visible = 1;
  }
  if (shooters_game || ElapsedMs(hud.now, flow.grid_toggle_used) > kToggleReturnMs) {
    flow.grid_toggle_visible = 1;
  }
  if (restore) RestoreViewRect(hud, kControlPanel);
  DrawPicturePart(out, p.lies, StripRow(p.lies, game.shot.lie_difficulty, kLieRowHeight),
                  kLiePicture.x, kLiePicture.y);
  if (hud.state.pole_x >= kPoleOverPanelX) DrawAimPole(hud);
  if (game.match.game_state != STATE_GAUGE && game.shot.lie != SURFACE_GREEN) DrawWind(hud);

  if (flow.club_menu_state == kClubMenuClosed) {
    if (shooters_game) {
      DrawShooterControls(hud);
    } else if (hud.give_offered) {
      DrawPicture(out, Lit(p.give, hover.button[kHudGive] != 0), kGiveButton.x, kGiveButton.y);
    }
    if (flow.golfer_toggle_visible) {
      DrawPicture(out, ToggleLook(p.golfer_toggle, game.input.golfer_shown != 0,
                                  hover.button[kHudGolferToggle] != 0),
                  kGolferToggle.x, kGolferToggle.y);
    }
    if (flow.grid_toggle_visible) {
      DrawPicture(out, ToggleLook(p.grid_toggle, game.input.grid_shown != 0,
                                  hover.button[kHudGridToggle] != 0),
                  kGridToggle.x, kGridToggle.y);
    }
    DrawPicture(out, Lit(p.chat, hover.button[kHudChat] != 0), kChatButton.x, kChatButton.y);
    DrawPicture(out, p.close, kCloseButton.x, kCloseButton.y);
  } else {
    DrawClubMenu(hud);
  }
}

}  // namespace wz
