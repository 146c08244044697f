#pragma once

#include <optional>

#include "engine/math/vector3.h"
#include "game/state/game.h"
#include "game/state/game_services.h"

namespace wz::game {

// Sets the gauge speed from the shot's club, lie, lie difficulty and distance, the power ball and
// backspin choices, the selectors and the game level. Clubs that cannot spin clear the backspin.
void ComputeGaugeSpeed(Game& game, OwnPlay& own);

// The spare byte of the shooter's GM_SHOT: 1 when the second click cancels the roll-back.
uint8_t ShotSpareByte(const Game& game, const SwingState& swing);

// The shot the two gauge clicks made of the aimed shot.
struct SwungShot {
  ShotRecord shot;
  // The second click's error, at most 15; only the shooter's game knows it.
  float second_click_error = 0.0f;
};

// Turns the two gauge clicks into the shot: speed, launch angle, curve, direction offset, wind and
// first-click error, possibly a missed swing and clamped slope; draws the shot's random parts.
// Runs on the shooter's game only, which then sends the shot. Nothing for a club outside the bag.
std::optional<SwungShot> ComputeShot(const ShotRecord& aimed, const SwingState& swing,
                                     const WindState& wind, int32_t game_level,
                                     RandomSource& random);

// The beginner level's club for the shot's distance to the pin and lie; then the frame is shown.
void ChooseClub(Game& game, TurnHooks& hooks);

// The beginner level's power mark 1..8 for the wedges and the putter; 8 for the other clubs.
void ComputePowerHint(const Game& game, SwingState& swing);

// Two slope samples around the aim point on the green, from the views' copies of the ball and the
// aim point.
void SampleGreenSlope(const Game& game, SwingState& swing, CourseTerrain& course,
                      const Vector3& camera_ball, const Vector3& camera_aim);

}  // namespace wz::game
