#pragma once

#include <cstdint>
#include <string_view>

#include "game/hud/hud_context.h"
#include "game/hud/hud_frame.h"

namespace wz::game {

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

// The ball picture: whether it shows, its centre and its size 0..6.
struct BallPicture {
  bool visible = false;
  int32_t x = 0;
  int32_t y = 0;
  int32_t size = 0;
};
// The ball where the playback has it.
BallPicture PlaybackBall(const ShotPlayback& playback);

void DrawBallPicture(const HudContext& hud, const BallPicture& ball);
// The aim pole and its distance, with the slope panel when the frame shows it.
void DrawAimPole(const HudContext& hud, const HudFrame& frame);
void DrawSmallGolfer(const HudContext& hud);
void DrawBallCamInset(const HudContext& hud);
// The ball camera's inset shows once the ball is this far from where the shot started.
inline constexpr float kInsetAfterYards = 10.0f;
// One playback frame over the restored rectangles, and the whole frame.
void DrawFlightScene(const HudContext& hud);
void DrawFlightFrame(const HudContext& hud);

// The gauge value at `now`: rising from the gauge start, or falling back after the first click.
int32_t GaugeValue(const SwingState& swing, bool rising, TimeStamp now);
void DrawGauge(const HudContext& hud, const HudFrame& frame);

}  // namespace wz::game
