#pragma once

#include "engine/math/vector3.h"
#include "game/state/game_services.h"

namespace wz::game {

// Four course points around a centre, `reach` away ahead and behind along a direction on the
// ground and right and left across it, each dropped onto the terrain; their heights give the
// ground's slope along and across that direction.
struct GroundCross {
  Vector3 ahead;
  Vector3 behind;
  Vector3 right;
  Vector3 left;
};

GroundCross SampleGroundCross(CourseTerrain& course, const Vector3& centre,
                              const Vector3& direction, float reach);

}  // namespace wz::game
