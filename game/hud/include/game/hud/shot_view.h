#pragma once

#include <cstdint>
#include <string_view>

#include "game/hud/hud_context.h"

namespace wz {

// The lie effect of a shot: the strip thrown up by the club and its frame count.
struct LieEffect {
  std::string_view picture;  // empty: none
  int32_t frames = 0;
};

// By the first-click error, the lie and club at the shot's start and whether this is the
// shooter's first stroke of the hole.
LieEffect ChooseLieEffect(float first_click_error, int32_t start_lie, int32_t club,
                          bool first_stroke);

// Loads the shooter's swing strip and the shot's lie effect; gives their frame counts (the swing
// at least 1, the lie effect 0 when none is shown). A shooter outside the game loads neither.
void LoadSwingPictures(HudPictures& pictures, const InstallPaths& files, const Game& game,
                       int32_t& swing_frames, int32_t& lie_effect_frames);
void FreeSwingPictures(HudPictures& pictures);

// Places the aim pole over the aim point: its top-left corner and its size column.
void PlaceAimPole(HudContext& hud);

void DrawBallPicture(HudContext& hud);
void DrawAimPole(HudContext& hud);
void DrawSmallGolfer(HudContext& hud);
void DrawBallCamInset(HudContext& hud);
// One playback frame over the restored rectangles, and the whole frame.
void DrawFlightScene(HudContext& hud);
void DrawFlightFrame(HudContext& hud);

// The gauge value at `now`: rising from the gauge start, or falling back after the first click.
int32_t GaugeValue(const SwingState& swing, bool rising, TimeStamp now);
void DrawGauge(HudContext& hud);

}  // namespace wz
