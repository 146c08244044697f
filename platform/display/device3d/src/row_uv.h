#pragma once

#include <cmath>
#include <cstdint>

#include "rasterizer.h"
#include "triangle_setup.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wz {

// floor(f) as an integer; coordinates too large to matter wrap to 0.
[[gnu::always_inline]] inline int32_t FloorToInt(float f) {
  if (!(std::fabs(f) < 1.0e9f)) return 0;
  const int32_t i = static_cast<int32_t>(f);
  return f < static_cast<float>(i) ? i - 1 : i;
}

// Texel positions along a row in 16.16 fixed point: at its first pixel and the step per pixel.
struct RowUv {
  int32_t u = 0;
  int32_t v = 0;
  int32_t step_u = 0;
  int32_t step_v = 0;
};

// Keeps every 16.16 value and step inside 32 bits.
inline constexpr float kFixedUvRange = 8192.0f;

// Texture positions are exact (perspective-correct) at both ends of a run and stepped linearly
// between them, in fixed point, when the texture's sides are powers of two. False where the run
// needs a division per pixel instead. `inv_w`, `u_w` and `v_w` are the planes' values at the
// run's first pixel; `mask` its coverage. A one-pixel run steps by nothing.
#if defined(__SSE2__)

// Both ends of the row in the lanes of one vector: [u, v] at the first pixel, then at the last,
// with the scalar arithmetic lane by lane.
[[gnu::always_inline]] inline bool FixedRowUv(const RasterState& s, const TriangleSetup& t,
                                              float inv_w, float u_w, float v_w, uint32_t mask,
                                              RowUv& uv) {
  const int32_t last = 31 - __builtin_clz(mask);
  if (s.texture_mask_x < 0 || s.texture_mask_y < 0) return false;
  const __m128 steps = _mm_set1_ps(static_cast<float>(last));
  // [inv_w, inv_w, end, end] and [u_w, v_w, u_w + du * last, v_w + dv * last]
  const __m128 first_w = _mm_set1_ps(inv_w);
  const __m128 end_w = _mm_add_ps(first_w, _mm_mul_ps(_mm_set1_ps(t.dx[kPlaneInvW]), steps));
  const __m128 inverse = _mm_div_ps(_mm_set1_ps(1.0f), _mm_movelh_ps(first_w, end_w));
  const __m128 first_uv = _mm_setr_ps(u_w, v_w, u_w, v_w);
  const __m128 uv_step = _mm_setr_ps(0.0f, 0.0f, t.dx[kPlaneUW], t.dx[kPlaneVW]);
  // The first pixel's lanes add 0 * last, which leaves them as they are.
  const __m128 uv_w = _mm_add_ps(first_uv, _mm_mul_ps(uv_step, steps));
  const __m128 size = _mm_setr_ps(static_cast<float>(s.texture_width),
                                  static_cast<float>(s.texture_height),
                                  static_cast<float>(s.texture_width),
                                  static_cast<float>(s.texture_height));
  __m128 ends = _mm_mul_ps(_mm_mul_ps(uv_w, inverse), size);
  // Whole textures can be taken off both ends alike: the mask wraps them anyway. Sides are
  // powers of two, so multiplying by the reciprocal is exact division and the shift is exact.
  const __m128 first = _mm_movelh_ps(ends, ends);
  const __m128 in_textures = _mm_mul_ps(
      first, _mm_setr_ps(s.inverse_texture_width, s.inverse_texture_height,
                         s.inverse_texture_width, s.inverse_texture_height));
  const __m128i whole = _mm_cvttps_epi32(in_textures);
  const __m128 whole_f = _mm_cvtepi32_ps(whole);
  // Truncation rounds negative values up: take one off there; values past 1e9 count as 0.
  const __m128 floor = _mm_sub_ps(whole_f, _mm_and_ps(_mm_cmplt_ps(in_textures, whole_f),
                                                      _mm_set1_ps(1.0f)));
  const __m128 magnitude = _mm_andnot_ps(_mm_set1_ps(-0.0f), in_textures);
  const __m128 floor_or_zero = _mm_and_ps(floor, _mm_cmplt_ps(magnitude, _mm_set1_ps(1.0e9f)));
  ends = _mm_sub_ps(ends, _mm_mul_ps(floor_or_zero, size));
  const __m128 ends_magnitude = _mm_andnot_ps(_mm_set1_ps(-0.0f), ends);
  if (_mm_movemask_ps(_mm_cmplt_ps(ends_magnitude, _mm_set1_ps(kFixedUvRange))) != 0xF) return false;
  const __m128 scale = _mm_set1_ps(65536.0f);
  const __m128 start = _mm_mul_ps(ends, scale);
  // Both ends are one place when the run is one pixel long: its difference is 0, over 1.
  const __m128 span = _mm_div_ps(_mm_mul_ps(_mm_sub_ps(_mm_movehl_ps(ends, ends), ends), scale),
                                 _mm_set1_ps(static_cast<float>(last > 0 ? last : 1)));
  alignas(16) int32_t start_fixed[4], step_fixed[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(start_fixed), _mm_cvttps_epi32(start));
  _mm_store_si128(reinterpret_cast<__m128i*>(step_fixed), _mm_cvttps_epi32(span));
  uv.u = start_fixed[0];
  uv.v = start_fixed[1];
  uv.step_u = step_fixed[0];
  uv.step_v = step_fixed[1];
  return true;
}

#else

[[gnu::always_inline]] inline bool FixedRowUv(const RasterState& s, const TriangleSetup& t,
                                              float inv_w, float u_w, float v_w, uint32_t mask,
                                              RowUv& uv) {
  const int32_t last = 31 - __builtin_clz(mask);
  if (s.texture_mask_x < 0 || s.texture_mask_y < 0) return false;
  const float end_inv_w = inv_w + t.dx[kPlaneInvW] * last;
  const float w0 = 1.0f / inv_w, w1 = 1.0f / end_inv_w;
  const float width = static_cast<float>(s.texture_width);
  const float height = static_cast<float>(s.texture_height);
  float u0 = u_w * w0 * width, v0 = v_w * w0 * height;
  float u1 = (u_w + t.dx[kPlaneUW] * last) * w1 * width;
  float v1 = (v_w + t.dx[kPlaneVW] * last) * w1 * height;
  // Whole textures can be taken off both ends alike: the mask wraps them anyway. Sides are
  // powers of two, so multiplying by the reciprocal is exact division and the shift is exact.
  const float shift_u = static_cast<float>(FloorToInt(u0 * s.inverse_texture_width)) * width;
  const float shift_v = static_cast<float>(FloorToInt(v0 * s.inverse_texture_height)) * height;
  u0 -= shift_u;
  u1 -= shift_u;
  v0 -= shift_v;
  v1 -= shift_v;
  if (!(std::fabs(u0) < kFixedUvRange && std::fabs(u1) < kFixedUvRange &&
        std::fabs(v0) < kFixedUvRange && std::fabs(v1) < kFixedUvRange)) {
    return false;
  }
  uv.u = static_cast<int32_t>(u0 * 65536.0f);
  uv.v = static_cast<int32_t>(v0 * 65536.0f);
  const float divisor = static_cast<float>(last > 0 ? last : 1);
  uv.step_u = static_cast<int32_t>((u1 - u0) * 65536.0f / divisor);
  uv.step_v = static_cast<int32_t>((v1 - v0) * 65536.0f / divisor);
  return true;
}

#endif

}  // namespace wz
