#pragma once

#include <cstdint>

namespace wz {

// The attributes interpolated across a triangle, in the order of ScreenVertex from z on: depth and
// texture terms first, then colour and fog, so that each group of four is one vector's worth.
enum Plane : int {
  kPlaneZ,
  kPlaneInvW,
  kPlaneUW,
  kPlaneVW,
  kPlaneR,
  kPlaneG,
  kPlaneB,
  kPlaneFog,
  kPlaneA,
  kPlaneCount
};
inline constexpr int kPlaneSlots = 12;  // kPlaneCount rounded up to whole groups of four

struct TriangleSetup {
  int32_t x_ref = 0;
  int32_t y_ref = 0;
  // Each attribute as a plane over the screen: value at pixel (x, y) =
  // at_ref + dx * (x - x_ref) + dy * (y - y_ref). Left unset here: the triangle's set-up writes
  // every slot, and clearing them first costs a noticeable share of a small triangle's set-up.
  alignas(16) float at_ref[kPlaneSlots];
  alignas(16) float dx[kPlaneSlots];
  alignas(16) float dy[kPlaneSlots];
  // Per-pixel steps of the colour, alpha and fog (x 256) planes in 16.16 fixed point.
  int32_t r_step = 0;
  int32_t g_step = 0;
  int32_t b_step = 0;
  int32_t a_step = 0;
  int32_t fog_step = 0;

  float At(Plane p, float fx, float fy) const { return at_ref[p] + dx[p] * fx + dy[p] * fy; }
};

// Depth at place k of a run: each place on its own, not a running sum, so that the vector rows
// find the same value for four places at once.
inline float RunDepth(float z_first, float z_step, int32_t k) {
  return z_first + static_cast<float>(k) * z_step;
}

}  // namespace wz
