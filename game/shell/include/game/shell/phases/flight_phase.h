#pragma once

#include <cstdint>

#include "game/shell/phases/phase.h"

namespace wz::game {

// Playback runs in steps of 1000 / 15 ms against the playback clock.
inline constexpr uint32_t kPlaybackStepMs = 1000 / 15;

// The ball path of the shot that came back is played in step with the golfer's swing; the
// shooter's game then reports where the ball stopped. It plays the playback's shot, which the
// game message put there with the spare byte that came after it.
extern const Phase kFlightPhase;

// The ball picture's size index for a path point: 0 at the start, larger as the ball comes nearer.
int32_t BallPictureSize(float start_depth, float depth, int32_t sizes);

}  // namespace wz::game
