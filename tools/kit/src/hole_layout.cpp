#include "tools/kit/hole_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wz::tools {

namespace {

constexpr double kTeeHalfWidth = 6;
constexpr double kTeeHalfDepth = 8;
constexpr double kWayHalfWidth = 1.6;
constexpr double kBaseHeight = 4;  // the lowest ground stays well above 0

double SmoothStep(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

}  // namespace

double GroundEllipse::Reach(double px, double pz) const {
  const double dx = px - x;
  const double dz = pz - z;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double u = (dx * c - dz * s) / rx;
  const double v = (dx * s + dz * c) / rz;
  return std::sqrt(u * u + v * v);
}

double HoleLayout::CentreX(double z) const {
  return bend_amount * SmoothStep((z - plan.length_yards * 0.45) / (plan.length_yards * 0.4));
}

SurfaceKind HoleLayout::SurfaceAt(double x, double z) const {
  const double side = x - CentreX(z);
  if (std::abs(side) > bounds || z < -45 || z > plan.length_yards + 70) {
    return SURFACE_OUT_OF_BOUNDS;
  }
  if (green.Reach(x, z) < 1) return SURFACE_GREEN;
  for (const GroundEllipse& g : other_greens) {
    if (g.Reach(x, z) < 1) return SURFACE_OTHER_GREEN;
  }
  for (const GroundEllipse& b : bunkers) {
    if (b.Reach(x, z) < 1) return SURFACE_BUNKER;
  }
  for (const GroundEllipse& p : ponds) {
    if (p.Reach(x, z) < 1) return SURFACE_WATER;
  }
  if (std::abs(x) < kTeeHalfWidth && std::abs(z) < kTeeHalfDepth) return SURFACE_TEE;
  if (std::abs(side - way_offset) < kWayHalfWidth && z > 10 && z < green_z + 25) {
    return SURFACE_WAY;
  }
  const double fairway_end = green_z - green.rz * 0.6;
  if (plan.par > 3 && z > fairway_start && z < fairway_end) {
    // The fairway narrows a little toward its ends and waves gently along its edges.
    const double wave = 2.5 * std::sin(z * 0.045 + roll_phase_x);
    const double taper = std::min({1.0, (z - fairway_start) / 25.0, (fairway_end - z) / 25.0 + 0.6});
    if (std::abs(side) < fairway_half_width * std::max(taper, 0.55) + wave) return SURFACE_FAIRWAY;
  }
  // A short collar of fairway in front of every green, rounded like the green.
  const double collar_half_depth = green.rz / 2 + 6;
  const double collar_z = green_z - collar_half_depth;
  const GroundEllipse collar{CentreX(collar_z), collar_z, green.rx * 0.8, collar_half_depth, 0};
  if (collar.Reach(x, z) < 1) return SURFACE_FAIRWAY;
  return SURFACE_ROUGH;
}

double HoleLayout::HeightAt(double x, double z) const {
  const double side = x - CentreX(z);
  // Rolling ground: long swells along the hole, rising toward the boundary hills.
  double h = kBaseHeight + 1.6 * std::sin(z * 0.018 + roll_phase_z) +
             1.1 * std::sin(x * 0.035 + z * 0.011 + roll_phase_x) +
             0.5 * std::sin(x * 0.09 - z * 0.05);
  const double outside = std::max(0.0, std::abs(side) - 45);
  h += outside * outside * 0.004;
  // The playing corridor is eased flatter so shots land on fair ground.
  const double corridor = 1 - SmoothStep((std::abs(side) - 20) / 30);
  h = h * (1 - 0.45 * corridor) + (kBaseHeight + 1.2) * 0.45 * corridor;

  // The green sits on a gently raised table with a tilt to read and a soft crown.
  const double g = green.Reach(x, z);
  if (g < 1.6) {
    const double table = kBaseHeight + 2.2 + green_tilt_x * (x - green_x) +
                         green_tilt_z * (z - green_z) +
                         0.25 * std::cos(std::min(g, 1.0) * std::numbers::pi);
    h = h + (table - h) * (1 - SmoothStep((g - 1.0) / 0.6));
  }
  // The tee box is a flat, raised pad.
  const double tee = std::max(std::abs(x) / kTeeHalfWidth, std::abs(z) / kTeeHalfDepth);
  if (tee < 1.8) h = h + (kBaseHeight + 1.5 - h) * (1 - SmoothStep((tee - 1.0) / 0.8));
  for (const GroundEllipse& b : bunkers) {
    const double r = b.Reach(x, z);
    if (r < 1.2) h -= 0.7 * (1 - SmoothStep((r - 0.6) / 0.6));
  }
  for (const GroundEllipse& p : ponds) {
    const double r = p.Reach(x, z);
    if (r < 1) return water_level;
    // The bank runs down to the water's edge, so the shore meets the water without a step.
    if (r < 1.5) h = water_level + (h - water_level) * SmoothStep((r - 1.0) / 0.5);
  }
  return std::max(h, 1.0);
}

HoleLayout PlanHole(const HolePlan& plan, bool links, KitRandom random) {
  HoleLayout l;
  l.plan = plan;
  const double length = plan.length_yards;
  l.roll_phase_x = random.Range(0, 2 * std::numbers::pi);
  l.roll_phase_z = random.Range(0, 2 * std::numbers::pi);
  l.bend_amount = plan.bend * random.Range(18, 32);
  l.green_z = length;
  l.green_x = l.CentreX(length);
  const double green_size = plan.par == 3 ? random.Range(12, 15) : random.Range(14, 18);
  l.green = {l.green_x, l.green_z, green_size * random.Range(0.9, 1.15), green_size,
             random.Range(-0.4, 0.4)};
  const double slope = random.Range(0.025, 0.045);
  const double slope_dir = random.Range(0, 2 * std::numbers::pi);
  l.green_tilt_x = slope * std::cos(slope_dir);
  l.green_tilt_z = slope * std::sin(slope_dir) - 0.01;  // greens tilt slightly toward the player
  l.fairway_start = plan.par == 3 ? length : random.Range(35, 60);
  l.fairway_half_width = random.Range(16, 21);
  const double way_side = random.Unit() < 0.5 ? -1 : 1;
  l.way_offset = way_side * random.Range(30, 36);
  l.bounds = random.Range(70, 85);

  if (plan.par == 3) {
    l.aim_x = l.green_x;
    l.aim_z = l.green_z;
  } else {
    l.aim_z = std::min(length - 150, random.Range(225, 250));
    l.aim_x = l.CentreX(l.aim_z);
  }

  // Green-side bunkers hug the green's edge; longer holes get a fairway bunker at the landing.
  const int green_bunkers = 1 + random.Below(3);
  for (int i = 0; i < green_bunkers; ++i) {
    const double a = std::numbers::pi * (random.Range(-0.9, 0.9) + (i % 2 ? 0.5 : -0.5));
    const double reach = green_size + random.Range(5, 8);
    l.bunkers.push_back({l.green_x + std::sin(a) * reach, l.green_z - std::abs(std::cos(a)) * reach * 0.6,
                         random.Range(5, 8), random.Range(3, 5), a});
  }
  if (plan.par > 3) {
    const double side = random.Unit() < 0.5 ? -1 : 1;
    const double z = l.aim_z + random.Range(-15, 20);
    l.bunkers.push_back({l.CentreX(z) + side * (l.fairway_half_width + random.Range(-2, 4)), z,
                         random.Range(6, 9), random.Range(9, 13), random.Range(-0.3, 0.3)});
  }
  if (links && plan.par > 3) {
    // Pot bunkers guard both sides of the driving zone and the approach.
    for (int i = 0; i < 4; ++i) {
      const double z = length * random.Range(0.35, 0.85);
      const double side = (i % 2 ? 1 : -1) * random.Range(0.6, 1.05) * l.fairway_half_width;
      l.bunkers.push_back({l.CentreX(z) + side, z, random.Range(3.5, 5), random.Range(3.5, 5), 0});
    }
  }
  if (plan.water) {
    l.water_level = 2.2;
    if (plan.par == 3) {
      l.ponds.push_back({l.green_x + random.Range(-6, 6), l.green_z - green_size - 22,
                         random.Range(22, 30), random.Range(9, 13), random.Range(-0.2, 0.2)});
    } else {
      const double side = -way_side;
      const double z = random.Range(0.45, 0.7) * length;
      GroundEllipse pond{l.CentreX(z) + side * random.Range(28, 38), z, random.Range(12, 18),
                         random.Range(25, 40), random.Range(-0.3, 0.3)};
      // The pond threatens the landing area but never swallows the aim point.
      while (pond.Reach(l.aim_x, l.aim_z) < 1.4) pond.x += side * 3;
      l.ponds.push_back(pond);
    }
  }
  // The green of a neighbouring hole shows beyond the rough on some holes.
  if (random.Unit() < 0.6) {
    const double side = -way_side;
    const double z = random.Range(0.25, 0.8) * length;
    l.other_greens.push_back({l.CentreX(z) + side * (l.bounds - 14), z, 11, 9, random.Range(0, 3)});
  }

  // Trees line the rough on both sides, thicker toward the boundary, never on the greens.
  const int tree_count = links ? 8 + static_cast<int>(length / 60) : 26 + static_cast<int>(length / 25);
  for (int i = 0; i < tree_count * 3 && static_cast<int>(l.trees.size()) < tree_count; ++i) {
    const double z = random.Range(-30, length + 55);
    const double side = (random.Unit() < 0.5 ? -1 : 1) * random.Range(l.fairway_half_width + 14, l.bounds + 25);
    const double x = l.CentreX(z) + side;
    const SurfaceKind kind = l.SurfaceAt(x, z);
    if (kind != SURFACE_ROUGH && kind != SURFACE_OUT_OF_BOUNDS) continue;
    if (std::hypot(x - l.green_x, z - l.green_z) < green_size + 18) continue;
    if (std::abs(side - l.way_offset) < 5) continue;
    if (std::abs(z) < 20 && std::abs(x) < 15) continue;
    TreeSpot tree;
    tree.x = x;
    tree.z = z;
    tree.turning = random.Unit() < (links ? 0.25 : 0.6);
    tree.texture = tree.turning ? 1 + random.Below(3) : 4 + random.Below(2);
    tree.height = tree.turning ? random.Range(9, 14) : random.Range(11, 17);
    l.trees.push_back(tree);
  }
  return l;
}

}  // namespace wz::tools
