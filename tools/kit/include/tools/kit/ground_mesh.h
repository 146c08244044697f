#pragma once

#include <array>
#include <vector>

#include "engine/geometry/surface_kind.h"
#include "tools/kit/hole_layout.h"

namespace wz::tools {

// Lattice spacing of the ground in yards, across and along the hole.
inline constexpr double kGroundStepX = 3.0;
inline constexpr double kGroundStepZ = 3.45;

// The rectangle of ground modelled around a hole, in yards.
struct GroundExtent {
  double x0 = 0;
  double z0 = 0;
  double x1 = 0;
  double z1 = 0;
};
GroundExtent GroundExtentOf(const HoleLayout& layout);

struct GroundPoint {
  double x = 0;
  double z = 0;
  auto operator<=>(const GroundPoint&) const = default;
};

// One triangle of ground of one surface kind, clockwise seen from above.
struct GroundTriangle {
  SurfaceKind kind = SURFACE_ROUGH;
  std::array<GroundPoint, 3> corners;
};

// The ground of a hole as triangles that follow the outlines of its surfaces: a lattice whose
// triangles are cut where a surface ends, with the cut points on the outline itself, and bent
// through one more outline point where the outline curves away from the straight cut. Two
// triangles that share a lattice edge cut it at the same points, so the ground has no cracks.
std::vector<GroundTriangle> BuildGroundTriangles(const HoleLayout& layout);

}  // namespace wz::tools
