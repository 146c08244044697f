#pragma once

#include <cstdint>

namespace wz {

// An attribute as a plane over the screen: value at pixel (x, y) =
// at_ref + dx * (x - x_ref) + dy * (y - y_ref).
struct AttributePlane {
  float at_ref = 0.0f;
  float dx = 0.0f;
  float dy = 0.0f;

  float At(float fx, float fy) const { return at_ref + dx * fx + dy * fy; }
};

struct TriangleSetup {
  int32_t x_ref = 0;
  int32_t y_ref = 0;
  AttributePlane z;
  AttributePlane inv_w;
  AttributePlane u_w;
  AttributePlane v_w;
  AttributePlane r;
  AttributePlane g;
  AttributePlane b;
  AttributePlane a;
  AttributePlane fog;
  // Per-pixel steps of the colour, alpha and fog (x 256) planes in 16.16 fixed point.
  int32_t r_step = 0;
  int32_t g_step = 0;
  int32_t b_step = 0;
  int32_t a_step = 0;
  int32_t fog_step = 0;
};

}  // namespace wz
