#include <algorithm>
#include <cmath>

#include "engine/draw/fill.h"
#include "engine/geometry/surface_kind.h"
#include "game/flight/surface_table.h"
#include "game/hud/hud_layout.h"
#include "game/hud/picture_drawing.h"
#include "game/hud/score_card.h"
#include "game/hud/score_names.h"
#include "game/hud/shot_view.h"

namespace wz::game {

namespace {

std::string_view SurfaceName(int32_t surface) {
  return kSurfaceTable[static_cast<size_t>(LieOfGroupKind(surface))].name;
}

}  // namespace

BallStoppedCaption MakeBallStoppedCaption(const Game& game, const Trajectory& path) {
  const ShotRecord& shot = game.shot;
  const SurfaceKind last_surface = LieOfGroupKind(LastPoint(path).surface);
  BallStoppedCaption caption;
  const PlayerState* shooter = PlayerInGame(game, shot.player);
  if (shot.holed && shooter != nullptr) {
    caption.caption = std::string(ScoreName(game.hole.par, shooter->strokes_this_hole));
  }
  // A hole whose par has no score names shows where the ball went, as an unholed shot does.
  if (caption.caption.empty()) caption.caption = std::string(SurfaceName(last_surface));
  const bool putt_holed = shot.holed && shot.start_lie == SURFACE_GREEN;
  if (!putt_holed && last_surface != SURFACE_OUT_OF_BOUNDS) {
    caption.length = FormatDistance(DistanceXZ(shot.shot_start, shot.ball)) + "yd Shot";
  }
  return caption;
}

void DrawStoppedScene(const HudContext& hud) {
  const Game& game = hud.game;
  const HudPictures& p = hud.pictures;
  Surface& out = hud.back_buffer;
  RestoreViewBackground(hud);
  if (game.shot.lie_difficulty == 2) DrawPictureCentred(out, p.divot, kAddress.x, kAddress.y);
  if (game.shot.lie != SURFACE_WATER) DrawBallPicture(hud, PlaybackBall(hud.playback));
  if (p.lie_effect_frames > 0 && !p.lie_effect.IsEmpty()) {
    const int32_t frame_height = PictureHeight(p.lie_effect) / p.lie_effect_frames;
    DrawPicturePart(out, p.lie_effect, StripRow(p.lie_effect, hud.playback.lie_effect_frame, frame_height),
                    kAddress.x, kAddress.y);
  }
  DrawPicturePart(out, p.swing, StripRow(p.swing, hud.playback.swing_frame, kSwingFrameHeight),
                  kSwingPicture.x, kSwingPicture.y);

  const int32_t last_surface = LastPoint(hud.playback.path).surface;
  const bool far_enough = Distance3D(game.shot.ball, game.shot.shot_start) > kInsetAfterYards &&
                          last_surface != SURFACE_WATER && last_surface != SURFACE_OUT_OF_BOUNDS;
  if (far_enough || game.shot.start_lie == SURFACE_GREEN) {
    hud.views.DrawBallCamView(game.shot.ball);
    OutlineRect(out, {549, 409, 786, 586}, kBlack);
    OutlineRect(out, {548, 408, 787, 587}, kBlack);
  }
  DrawMapMarkers(hud);
}

void DrawBallStoppedScreen(const HudContext& hud) {
  const Game& game = hud.game;
  DrawStoppedScene(hud);

  FillSurfaceRect(hud.back_buffer, kResultFirstLine, kPanelColour);
  if (const PlayerState* shooter = PlayerInGame(game, game.shot.player)) {
    DrawLevelIcon(hud, shooter->level, 245, 94);
    DrawHudText(hud, HudFont(hud, hud.language_font, 10, 20, 1), 245 + LevelIconWidth(hud) + 3, 94,
                kWhite, FieldText(shooter->id));
  }
  DarkenRect(hud.back_buffer, kResultSecondArea);

  const BallStoppedCaption caption = MakeBallStoppedCaption(game, hud.playback.path);
  DrawHudText(hud, HudFont(hud, "Arial", 16, 32, 1), kScreenMiddleX, 123, kYellow, caption.caption,
              kTextAlignCenter);
  if (!caption.length.empty()) {
    DrawHudText(hud, HudFont(hud, "Arial", 12, 30, 0), kScreenMiddleX, 168, kWhite, caption.length,
                kTextAlignCenter);
  }
  hud.chat.DrawChatLines(hud.back_buffer);
}

}  // namespace wz::game
