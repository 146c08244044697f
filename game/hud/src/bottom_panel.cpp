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
#include "game/records/club_table.h"
#include "platform/base/saturate.h"

namespace wz::game {

namespace {

constexpr double kWindStrengthScale = 1.6666666;
constexpr float kCalmBelow = 0.4f;

const PaletteImage& Lit(const ButtonPictures& button, bool lit) {
  return lit ? button.lit : button.normal;
}

const PaletteImage& ToggleLook(const TogglePictures& toggle, const FrameButton& button) {
  return Lit(button.on ? toggle.on : toggle.off, button.lit);
}

void DrawWind(const HudContext& hud) {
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

void DrawClubNames(const HudContext& hud, int32_t club, int32_t centre_x, int32_t name_y,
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

// A button of the frame, in its lit or normal look, when the frame shows it.
void DrawButton(const HudContext& hud, const HudFrame& frame, HudButton button,
                const ButtonPictures& pictures, HudPoint at) {
  const FrameButton& b = frame.buttons[button];
  if (b.shown) DrawPicture(hud.back_buffer, Lit(pictures, b.lit), at.x, at.y);
}

void DrawToggle(const HudContext& hud, const HudFrame& frame, HudButton button,
                const TogglePictures& pictures, HudPoint at) {
  const FrameButton& b = frame.buttons[button];
  if (b.shown) DrawPicture(hud.back_buffer, ToggleLook(pictures, b), at.x, at.y);
}

void DrawSelectors(const HudContext& hud, const HudFrame& frame) {
  const HudPictures& p = hud.pictures;
  Surface& out = hud.back_buffer;
  if (frame.buttons[kHudTrajectorySelector].shown) {
    DrawPicture(out, p.angle_steps[static_cast<size_t>(frame.trajectory_step)], kSelectors.x,
                kSelectors.y);
  }
  if (frame.buttons[kHudCurveSelector].shown) {
    DrawPicture(out, p.curve_steps[static_cast<size_t>(frame.curve_step)], kSelectors.x,
                kSelectors.y);
  }
  DrawButton(hud, frame, kHudAngleDown, p.angle_down, kAngleDown);
  DrawButton(hud, frame, kHudAngleUp, p.angle_up, kAngleUp);
  DrawButton(hud, frame, kHudCurveLeft, p.curve_left, kCurveLeft);
  DrawButton(hud, frame, kHudCurveRight, p.curve_right, kCurveRight);
}

void DrawShooterControls(const HudContext& hud, const HudFrame& frame) {
  const HudPictures& p = hud.pictures;
  Surface& out = hud.back_buffer;
  DrawButton(hud, frame, kHudClub, p.club, kClubButton);
  DrawClubNames(hud, hud.game.shot.club, kClubButton.x + PictureWidth(p.club.normal) / 2,
                kClubNameY, kClubNicknameY, false);
  DrawButton(hud, frame, kHudPowerBall, p.power_ball, kPowerBallButton);
  DrawToggle(hud, frame, kHudSpin, p.spin, kSpinButton);
  DrawSelectors(hud, frame);
  DrawButton(hud, frame, kHudShot, p.shot, kGaugeOrigin);
  if (frame.beginner) {
    ToggleBeginnerBlink(hud);
    if (frame.beginner_guide) {
      DrawPicture(out, p.guides[static_cast<size_t>(frame.guide)], kBeginnerGuide.x,
                  kBeginnerGuide.y);
      DrawPicture(out, p.big_arrows[hud.state.blink & 1], kBigArrow.x, kBigArrow.y);
    }
  }
}

void DrawClubMenu(const HudContext& hud, const HudFrame& frame) {
  const HudPictures& p = hud.pictures;
  Surface& out = hud.back_buffer;
  if (frame.club_menu_state == kClubMenuOpening || frame.club_menu_state == kClubMenuClosing) {
    DrawPicture(out, p.club_menu_frames[static_cast<size_t>(frame.club_menu_frame)],
                kClubMenuOrigin.x, kClubMenuOrigin.y);
    return;
  }
  DrawPicture(out, p.club_menu, kClubMenuOrigin.x, kClubMenuOrigin.y);
  if (frame.club_menu_club < 0) return;
  const PaletteImage& club = p.club_pictures[static_cast<size_t>(frame.club_menu_club)];
  const int32_t right = kClubMenuOrigin.x + PictureWidth(p.club_menu);
  DrawPicture(out, club, right - PictureWidth(club), kClubMenuOrigin.y);
  DrawClubNames(hud, frame.club_menu_club, kClubMenuNameCentre.x, kClubMenuNameCentre.y,
                kClubMenuNicknameY, frame.beginner);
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

void DrawBottomPanel(const HudContext& hud, const HudFrame& frame, bool restore) {
  const HudPictures& p = hud.pictures;
  if (restore) RestoreViewRect(hud, kControlPanel);
  DrawPicturePart(hud.back_buffer, p.lies,
                  StripRow(p.lies, hud.game.shot.lie_difficulty, kLieRowHeight), kLiePicture.x,
                  kLiePicture.y);
  if (frame.pole_over_panel) DrawAimPole(hud, frame);
  if (frame.wind_shown) DrawWind(hud);

  if (frame.club_menu_state != kClubMenuClosed) {
    DrawClubMenu(hud, frame);
    return;
  }
  if (frame.shooters_game) {
    DrawShooterControls(hud, frame);
  } else {
    DrawButton(hud, frame, kHudGive, p.give, kGiveButton);
  }
  DrawToggle(hud, frame, kHudGolferToggle, p.golfer_toggle, kGolferToggle);
  DrawToggle(hud, frame, kHudGridToggle, p.grid_toggle, kGridToggle);
  DrawButton(hud, frame, kHudChat, p.chat, kChatButton);
  if (frame.buttons[kHudClose].shown) {
    DrawPicture(hud.back_buffer, p.close, kCloseButton.x, kCloseButton.y);
  }
}

}  // namespace wz::game
