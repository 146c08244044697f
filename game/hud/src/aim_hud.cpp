#include "engine/assets/text_utils.h"
#include "game/hud/aim_hud.h"

#include <string>

#include "engine/assets/asset_paths.h"
#include "engine/draw/fill.h"
#include "game/hud/hud_layout.h"
#include "game/hud/picture_drawing.h"
#include "game/hud/score_card.h"
#include "game/hud/shot_view.h"

namespace wz::game {

void DrawLoadingPicture(const HudContext& hud, RandomSource& random) {
  FillSurface(hud.back_buffer, kBlack);
  std::string name = "Main_start";
  if (hud.game.match.current_hole != hud.game.config.start.start_hole) {
    random.SeedRand(hud.now);
    name = FormatText("Main_%02d", random.Rand15() % 3);
  }
  // Drawn once and released: it stays run-length coded.
  PaletteImage picture = LoadPicture(hud.files, MakeAssetPath(AssetFolder::kImage, name + ".qli"), true);
  DrawPicture(hud.back_buffer, picture, 0, 0);
  ReleaseImage(picture);
}

HudFrame HudFrameOf(const HudContext& hud) {
  ScreenProjection aim_point;
  aim_point.in_front =
      hud.views.WorldToScreen(hud.game.shot.aim_point, aim_point.x, aim_point.y, aim_point.depth);
  return ComputeHudFrame(
      {hud.game, hud.own, hud.rules, hud.aim, hud.gauge, hud.pictures, hud.now, aim_point});
}

void DrawAimHud(const HudContext& hud, const HudFrame& frame) {
  // A new aim screen: the next gauge draws its first value whatever it is.
  hud.state.gauge_drawn = -1;
  RestoreViewBackground(hud);
  if (hud.game.shot.lie_difficulty == 2) {
    DrawPictureCentred(hud.back_buffer, hud.pictures.divot, kAddress.x, kAddress.y);
  }
  // The aim screen shows the full-size ball at the address.
  DrawBallPicture(hud, {true, kAddress.x, kAddress.y, 0});
  DrawAimPole(hud, frame);
  DrawSmallGolfer(hud);
  DrawInfoPanel(hud);
  DrawMapMarkers(hud);
  DrawBottomPanel(hud, frame, false);
  hud.chat.DrawChatLines(hud.back_buffer);
  if (frame.chat_menu_open) hud.chat.DrawChatMenu(hud.back_buffer);
}

}  // namespace wz::game
