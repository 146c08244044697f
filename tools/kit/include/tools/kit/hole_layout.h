#pragma once

#include <vector>

#include "engine/geometry/surface_kind.h"
#include "tools/kit/course_catalog.h"
#include "tools/kit/kit_random.h"

namespace wz::tools {

// An ellipse on the ground, turned by `angle` radians about the vertical.
struct GroundEllipse {
  double x = 0;
  double z = 0;
  double rx = 1;
  double rz = 1;
  double angle = 0;

  // Below 1 inside, 1 on the edge.
  double Reach(double px, double pz) const;
};

struct TreeSpot {
  double x = 0;
  double z = 0;
  double height = 10;
  int32_t texture = 1;  // Nature\T<nnn>.qli
  bool turning = true;  // a billboard ("RST") or a standing cross of two quads ("SST")
};

// The plan of one hole on the ground, in yards: the hole runs along +z from the tee at the origin.
// Everything the terrain, the hole file and the overview need comes from here.
struct HoleLayout {
  HolePlan plan;
  double green_x = 0;
  double green_z = 0;
  double aim_x = 0;
  double aim_z = 0;
  GroundEllipse green;
  double green_tilt_x = 0;  // yards of rise per yard, the slope a putt must read
  double green_tilt_z = 0;
  double fairway_start = 0;
  double fairway_half_width = 0;
  double bend_amount = 0;  // sideways shift of the centre line at the green
  double way_offset = 0;   // the cart way runs this far beside the centre line
  double bounds = 0;       // out of bounds this far from the centre line
  std::vector<GroundEllipse> bunkers;
  std::vector<GroundEllipse> ponds;
  double water_level = 0;
  std::vector<GroundEllipse> other_greens;
  std::vector<TreeSpot> trees;
  double roll_phase_x = 0;
  double roll_phase_z = 0;

  double CentreX(double z) const;
  SurfaceKind SurfaceAt(double x, double z) const;
  double HeightAt(double x, double z) const;
};

// `links` lays the hole out as seaside links: pot bunkers along the fairway, few trees.
HoleLayout PlanHole(const HolePlan& plan, bool links, KitRandom random);

}  // namespace wz::tools
