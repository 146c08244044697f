#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/assets/asset_paths.h"
#include "engine/geometry/surface_kind.h"
#include "game/hud/hud_layout.h"
#include "game/hud/picture_drawing.h"
#include "game/hud/shot_view.h"

namespace wz::game {

namespace {

constexpr LieEffect kTeeEffect{"ATee", 12};
constexpr LieEffect kMowerEffect{"AMower", 15};
constexpr LieEffect kSandEffect{"ASand", 9};
constexpr LieEffect kMowerMissEffect{"AMowerS", 15};
constexpr LieEffect kSandMissEffect{"ASandS", 10};

bool IronClub(int32_t club) { return club >= 5 && club <= 12; }
bool SandClub(int32_t club) { return club >= 0 && club < kPutter; }

}  // namespace

LieEffect ChooseLieEffect(float first_click_error, int32_t start_lie, int32_t club,
                          bool first_stroke) {
  const float e = first_click_error;
  if (!std::isfinite(e)) return {};
  if (e < 15.0f) {
    if (start_lie == SURFACE_TEE && first_stroke) return kTeeEffect;
    if (start_lie == SURFACE_FAIRWAY && IronClub(club)) return kMowerEffect;
    if (start_lie == SURFACE_BUNKER && SandClub(club)) return kSandEffect;
    return {};
  }
  if (e < 30.0f && start_lie == SURFACE_FAIRWAY && IronClub(club)) return kMowerMissEffect;
  if (e < 60.0f && start_lie == SURFACE_BUNKER && SandClub(club)) return kSandMissEffect;
  return {};
}

void LoadSwingPictures(HudPictures& pictures, const InstallPaths& files, const Game& game,
                       int32_t& swing_frames, int32_t& lie_effect_frames) {
  FreeSwingPictures(pictures);
  swing_frames = 1;
  lie_effect_frames = 0;
  const ShotRecord& shot = game.shot;
  const PlayerState* shot_player = PlayerInGame(game, shot.player);
  if (shot_player == nullptr) return;
  const PlayerState& shooter = *shot_player;
  const size_t kind = std::min<size_t>(shot.swing_kind, kSwingKindCount - 1);
  char type[8];
  std::snprintf(type, sizeof type, "%02zu", GolferTypeIndex(shooter));
  const std::string strip = std::string(1, kGolferSexLetters[GolferSexIndex(shooter)]) +
                            kSwingKindLetters[kind] + type + ".qli";
  pictures.swing = LoadPicture(files, MakeAssetPath(AssetFolder::kGolfer, strip), false);
  swing_frames = std::max(StripRowCount(pictures.swing, kSwingFrameHeight), 1);

  const LieEffect effect = ChooseLieEffect(shot.first_click_error, shot.start_lie, shot.club,
                                           shooter.strokes_this_hole <= 1);
  if (effect.picture.empty()) return;
  pictures.lie_effect =
      LoadPicture(files, MakeAssetPath(AssetFolder::kImage, std::string(effect.picture) + ".qli"),
                  false);
  // A strip too short for its frames shows none of them.
  if (pictures.lie_effect.header.height < effect.frames) {
    pictures.lie_effect = PaletteImage{};
    return;
  }
  pictures.lie_effect_frames = effect.frames;
  lie_effect_frames = effect.frames;
}

void FreeSwingPictures(HudPictures& pictures) {
  ReleaseImage(pictures.swing);
  ReleaseImage(pictures.lie_effect);
  pictures.lie_effect_frames = 0;
}

}  // namespace wz::game
