#include "game/state/ground_cross.h"

#include "engine/math/angles.h"
#include "engine/math/matrix4.h"

namespace wz::game {

GroundCross SampleGroundCross(CourseTerrain& course, const Vector3& centre,
                              const Vector3& direction, float reach) {
  const Vector3 side = RotateVector(direction, 0.0f, -kHalfPi, 0.0f);
  GroundCross cross{centre + direction * reach, centre - direction * reach,
                    centre + side * reach, centre - side * reach};
  course.DropToTerrain(cross.ahead);
  course.DropToTerrain(cross.behind);
  course.DropToTerrain(cross.right);
  course.DropToTerrain(cross.left);
  return cross;
}

}  // namespace wz::game
