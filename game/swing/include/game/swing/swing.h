#pragma once

#include "engine/math/vector3.h"
#include "game/state/game.h"
#include "game/state/game_services.h"

namespace wz {

// Sets the gauge speed from the shot's club, lie, lie difficulty and distance, the power ball and
// backspin choices, the selectors and the game level. Clubs that cannot spin clear the backspin.
void ComputeGaugeSpeed(Game& game);

// The spare byte of the shooter's GM_SHOT: 1 when the second click cancels the roll-back.
uint8_t ShotSpareByte(const Game& game);

// Turns the two gauge clicks into the shot: speed, launch angle, curve, direction offset, wind and
// first-click error, possibly a missed swing and clamped slope; draws the shot's random parts and
// sends it. Runs on the shooter's game only.
void ComputeShot(Game& game, GameServices& services);

// The beginner level's club for the shot's distance to the pin and lie; then the frame is shown.
void ChooseClub(Game& game, TurnHooks& hooks);

// The beginner level's power mark 1..8 for the wedges and the putter; 8 for the other clubs.
void ComputePowerHint(Game& game);

// Two slope samples around the aim point on the green, from the views' copies of the ball and the
// aim point.
void SampleGreenSlope(Game& game, CourseTerrain& course, const Vector3& camera_ball,
                      const Vector3& camera_aim);

}  // namespace wz
