#include "game/hud/aim_hud.h"

#include <string>

#include "engine/assets/asset_paths.h"
#include "engine/draw/fill.h"
#include "game/hud/hud_layout.h"
#include "game/hud/picture_drawing.h"
#include "game/hud/score_card.h"
#include "game/hud/shot_view.h"

namespace wz {

void DrawLoadingPicture(HudContext& hud, RandomSource& random) {
  FillSurface(hud.back_buffer, kBlack);
  std::string name = "Main_start";
  if (hud.game.match.current_hole != hud.game.config.start.start_hole) {
    random.SeedRand(hud.now);
    name = "Main_0" + std::to_string(random.Rand15() % 3);
  }
  // Drawn once and released: it stays run-length coded.
  PaletteImage picture = LoadPicture(hud.files, MakeAssetPath(AssetFolder::kImage, name + ".qli"), true);
  DrawPicture(hud.back_buffer, picture, 0, 0);
  ReleaseImage(picture);
}

void DrawAimHud(HudContext& hud) {
  const Game& game = hud.game;
  FlowState& flow = hud.flow;
  flow.ball_picture_size = 0;
  flow.ball_visible = 1;
  flow.ball_screen_x = kAddress.x;
  flow.ball_screen_y = kAddress.y;
  flow.ball_3d = game.shot.shot_start;
  hud.state.gauge_drawn = -1;
  PlaceAimPole(hud);

  RestoreViewBackground(hud);
  if (game.shot.lie_difficulty == 2) {
    DrawPictureCentred(hud.back_buffer, hud.pictures.divot, kAddress.x, kAddress.y);
  }
  DrawBallPicture(hud);
  DrawAimPole(hud);
  DrawSmallGolfer(hud);
  DrawInfoPanel(hud);
  DrawMapMarkers(hud);
  DrawBottomPanel(hud, false);
  hud.chat.DrawChatLines(hud.back_buffer);
  if (flow.chat_menu_open) hud.chat.DrawChatMenu(hud.back_buffer);
}

}  // namespace wz
