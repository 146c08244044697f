#pragma once

#include <cstdint>
#include <vector>

namespace wz {

// A vertex after transform and lighting: clip-space position and the attributes interpolated
// across a triangle. Colours are 0..255.
struct ClipVertex {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;
  float fog = 1.0f;  // share of the vertex's own colour; the rest is fog colour
  float u = 0.0f;
  float v = 0.0f;
};

// A vertex on the render target: pixel position (pixel centres at whole numbers), depth 0..1,
// 1/w and the perspective-divided texture coordinates.
// The attributes follow the rasterizer's plane order.
struct ScreenVertex {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float inv_w = 0.0f;
  float u_w = 0.0f;
  float v_w = 0.0f;
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float fog = 1.0f;
  float a = 0.0f;
};

// Out-code bits: which clip planes a vertex lies beyond. The side planes sit at a guard band
// around the viewport; inside it the rasterizer's scissor does the cutting, so only large or
// near triangles are clipped.
inline constexpr uint8_t kOutLeft = 1;
inline constexpr uint8_t kOutRight = 2;
inline constexpr uint8_t kOutBottom = 4;
inline constexpr uint8_t kOutTop = 8;
inline constexpr uint8_t kOutNear = 16;
inline constexpr uint8_t kOutFar = 32;
inline constexpr uint8_t kOutNotFinite = 0x80;
inline constexpr float kGuardBand = 4.0f;

// Per-draw buffers, kept between draws so no draw allocates once they have grown.
struct VertexWork {
  std::vector<ClipVertex> clip;
  std::vector<ScreenVertex> screen;
  std::vector<uint8_t> outcodes;
};

ScreenVertex ProjectVertex(const ClipVertex& v, float vp_x, float vp_y, float vp_half_w,
                           float vp_half_h, float min_z, float z_range);

}  // namespace wz
