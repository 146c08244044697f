#pragma once

#include <cstdint>

#include "engine/math/vector3.h"
#include "game/hud/hud_context.h"
#include "game/hud/hud_frame.h"
#include "game/records/wind_and_pin.h"
#include "platform/base/rand15.h"

namespace wz::game {

// The wind picture's cell: the strength column 0..4, or -1 for the calm picture, and the
// direction row 0..15 on the screen as the camera looks from the ball to the aim point.
struct WindCell {
  int32_t column = -1;
  int32_t row = 0;
};
WindCell ChooseWindCell(const WindState& wind, const Vector3& ball, const Vector3& aim);

// Fills the back buffer black and draws the loading picture of this hole: Main_start on the first
// hole, otherwise one of Main_00 .. Main_02 at random after seeding the generator with the clock.
void DrawLoadingPicture(const HudContext& hud, RandomSource& random);

// The information panel at the upper left.
void DrawInfoPanel(const HudContext& hud);

// The frame the aim screen is drawn from: the game's state, with the aim point where the main view
// shows it.
HudFrame HudFrameOf(const HudContext& hud);

// The control panel at the lower right; with restore, over its restored background.
void DrawBottomPanel(const HudContext& hud, const HudFrame& frame, bool restore);

// The whole aim screen.
void DrawAimHud(const HudContext& hud, const HudFrame& frame);

}  // namespace wz::game
