#pragma once

#include "engine/geometry/surface_kind.h"
#include "engine/math/vector3.h"
#include "engine/views/view_inputs.h"

namespace wz {

// The view inputs of a single player on the tee of a benchmark hole, before the first shot.
inline void AimFromTee(ViewInputs& inputs, const Vector3& tee, const Vector3& aim,
                       const Vector3& green, const Vector3& pin) {
  inputs.tee_point = tee;
  inputs.green_point = green;
  inputs.pin = pin;
  inputs.sky_number = 1;
  inputs.shot_ball = inputs.shot_start = tee;
  inputs.shot_aim = aim;
  inputs.lie = inputs.lie_at_start = SURFACE_TEE;
  inputs.player_count = 1;
  inputs.players[0] = {tee, SURFACE_TEE, 0, false};
}

}  // namespace wz
