#include <algorithm>
#include <cmath>
#include <string>

#include "engine/draw/fill.h"
#include "engine/draw/line.h"
#include "engine/geometry/surface_kind.h"
#include "game/hud/hud_layout.h"
#include "game/hud/picture_drawing.h"
#include "game/hud/score_card.h"
#include "game/hud/shot_view.h"

namespace wz::game {

namespace {

constexpr size_t kSlopeLeftLabel = 28;
constexpr size_t kSlopeRightLabel = 29;
constexpr float kNearPinYards = 2.0f;
constexpr float kNearStartYards = 1.5f;

bool SplashRunning(const ShotPlayback& playback) {
  return playback.splash_counter >= 0 && playback.splash_counter < kSplashSteps;
}

void DrawSlopePanel(const HudContext& hud) {
  Surface& out = hud.back_buffer;
  FillSurfaceRect(out, kSlopeLabelLeft, kSlopeLabelColour);
  FillSurfaceRect(out, kSlopeLabelRight, kSlopeLabelColour);
  DarkenRect(out, kSlopeValueLeft);
  DarkenRect(out, kSlopeValueRight);
  const FontState font = HudFont(hud, hud.language_font, 6, 12, 0);
  const GameStrings& strings = hud.game.config.strings;
  DrawHudText(hud, font, 337, 104, kSlopeTextColour, strings[kSlopeLeftLabel]);
  DrawHudText(hud, font, 411, 104, kSlopeTextColour, strings[kSlopeRightLabel]);
  const std::array<int32_t, 2>& slope = hud.own.swing.green_slope;
  const int32_t a = slope[0], b = slope[1];
  const int32_t y = kSlopeLineMiddleY;
  DrawLineClipped(out, kSlopeValueLeft.left, y - a, kSlopeValueLeft.right, y + a, kWhite,
                  kSlopeValueLeft, true);
  DrawLineClipped(out, kSlopeValueRight.left, y - b, kSlopeValueRight.right, y + b, kWhite,
                  kSlopeValueRight, true);
}

// The inset's pictures: the view of the ball camera in a double black frame.
void DrawInsetView(const HudContext& hud, const Vector3& ball) {
  hud.views.DrawBallCamView(ball);
  OutlineRect(hud.back_buffer, {549, 409, 786, 586}, kBlack);
  OutlineRect(hud.back_buffer, {548, 408, 787, 587}, kBlack);
}

}  // namespace

BallPicture PlaybackBall(const ShotPlayback& playback) {
  return {playback.ball_visible != 0, playback.ball_screen_x, playback.ball_screen_y,
          playback.ball_picture_size};
}

void DrawBallPicture(const HudContext& hud, const BallPicture& ball) {
  if (!ball.visible || ball.x < 10 || ball.x > kScreenWidth - 10 || ball.y < 10 ||
      ball.y > kScreenHeight - 10) {
    return;
  }
  const PaletteImage& balls = hud.pictures.balls;
  DrawPicturePart(hud.back_buffer, balls, StripRow(balls, ball.size, kBallRowHeight),
                  ball.x - PictureWidth(balls) / 2, ball.y - kBallRowHeight / 2);
}

void DrawAimPole(const HudContext& hud, const HudFrame& frame) {
  if (!frame.pole_shown) return;
  const Game& game = hud.game;
  const AimPole& pole = frame.pole;
  const PaletteImage& picture = hud.pictures.aim_pole;
  RestoreViewRect(hud, kSlopeArea);

  const FontState font = HudFont(hud, "Arial", 7, 15, 1);
  const std::string text = FormatDistance(DistanceXZ(game.shot.shot_start, game.shot.aim_point)) + " yard";
  const int32_t text_y = pole.y + PictureHeight(picture) - 20 - (kPoleColumns - pole.column) * 20;
  if (pole.x < kScreenMiddleX) {
    DrawShadowedText(hud, font, pole.x + 13, text_y, kYellow, text);
  } else {
    DrawShadowedText(hud, font, pole.x - 5, text_y, kYellow, text, kTextAlignRight);
  }
  DrawPicturePart(hud.back_buffer, picture, StripColumn(picture, pole.column, kPoleColumnWidth),
                  pole.x + 1, pole.y);
  if (frame.slope_panel) DrawSlopePanel(hud);
  DrawMapMarkers(hud);
}

void DrawSmallGolfer(const HudContext& hud) {
  const Game& game = hud.game;
  if (!hud.own.input.golfer_shown && game.match.game_state != STATE_FLIGHT) return;
  const PlayerState* shooter = PlayerInGame(game, game.shot.player);
  if (shooter == nullptr) return;
  const size_t kind = std::min<size_t>(game.shot.swing_kind, kSwingKindCount - 1);
  DrawPicture(hud.back_buffer,
              hud.pictures.small_golfers[GolferSexIndex(*shooter)][GolferTypeIndex(*shooter)][kind],
              kSwingPicture.x, kSwingPicture.y);
}

void DrawBallCamInset(const HudContext& hud) {
  const Game& game = hud.game;
  const ShotRecord& shot = game.shot;
  if (shot.holed && hud.playback.ball_index >= hud.playback.path.last_index - 1) return;
  if (shot.start_lie == SURFACE_GREEN) {
    const Vector3& pin = game.match.pin;
    if (hud.playback.ball_index < 1) return;
    if (DistanceXZ(shot.shot_start, pin) <= kNearPinYards &&
        DistanceXZ(hud.playback.ball_3d, pin) <= kNearPinYards) {
      return;
    }
    if (DistanceXZ(hud.playback.ball_3d, shot.shot_start) <= kNearStartYards) return;
  }
  DrawInsetView(hud, hud.playback.ball_3d);
}

void DrawFlightScene(const HudContext& hud) {
  const Game& game = hud.game;
  const HudPictures& p = hud.pictures;
  HudState& s = hud.state;
  Surface& out = hud.back_buffer;
  const int32_t effect_height =
      p.lie_effect_frames > 0 ? PictureHeight(p.lie_effect) / p.lie_effect_frames : 0;
  const bool effect_on = p.lie_effect_frames > 0 && !p.lie_effect.IsEmpty();

  RestoreViewArea(hud, kSwingPicture.x, kSwingPicture.y, PictureWidth(p.swing), kSwingFrameHeight);
  if (effect_on) RestoreViewArea(hud, kAddress.x, kAddress.y, PictureWidth(p.lie_effect), effect_height);
  RestoreViewArea(hud, s.previous_ball_x - PictureWidth(p.balls) / 2,
                  s.previous_ball_y - kBallRowHeight / 2, PictureWidth(p.balls), kBallRowHeight);
  if (game.shot.lie_difficulty == 2) DrawPictureCentred(out, p.divot, kAddress.x, kAddress.y);
  if (hud.playback.ball_visible) RestoreViewRect(hud, kBallCamRestore);

  if (SplashRunning(hud.playback) && hud.playback.splash_x > 0 && hud.playback.splash_y > 0 &&
      hud.playback.splash_x + kSplashWidth <= kScreenWidth && hud.playback.splash_y + kSplashHeight <= kScreenHeight) {
    RestoreViewArea(hud, hud.playback.splash_x, hud.playback.splash_y, kSplashWidth, kSplashHeight);
    DrawPicturePart(out, p.splash,
                    StripCell(p.splash, hud.playback.splash_size, hud.playback.splash_counter, kSplashWidth, kSplashHeight),
                    hud.playback.splash_x, hud.playback.splash_y);
  }
  if (effect_on && hud.playback.lie_effect_frame > 0) {
    DrawPicturePart(out, p.lie_effect, StripRow(p.lie_effect, hud.playback.lie_effect_frame, effect_height),
                    kAddress.x, kAddress.y);
  }
  s.previous_ball_x = hud.playback.ball_screen_x;
  s.previous_ball_y = hud.playback.ball_screen_y;
  if (hud.playback.ball_visible && !SplashRunning(hud.playback)) {
    DrawBallPicture(hud, PlaybackBall(hud.playback));
  }
  DrawPicturePart(out, p.swing, StripRow(p.swing, hud.playback.swing_frame, kSwingFrameHeight),
                  kSwingPicture.x, kSwingPicture.y);

  const bool far_enough = Distance3D(hud.playback.ball_3d, game.shot.shot_start) > kInsetAfterYards &&
                          !SplashRunning(hud.playback) &&
                          LastPoint(hud.playback.path).surface != SURFACE_OUT_OF_BOUNDS;
  if (far_enough || game.shot.start_lie == SURFACE_GREEN) DrawBallCamInset(hud);
  DrawMapMarkers(hud);
}

void DrawFlightFrame(const HudContext& hud) {
  RestoreViewBackground(hud);
  DrawFlightScene(hud);
  hud.chat.DrawChatLines(hud.back_buffer);
}

}  // namespace wz::game
