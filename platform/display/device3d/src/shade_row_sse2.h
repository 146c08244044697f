#pragma once

#include <cstdint>

#include "dither.h"
#include "rasterizer.h"
#include "triangle_setup.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wz {

// Where a row of a textured, modulated, fogged triangle starts and how its texel position steps
// per pixel, exactly as the scalar row would step it.
struct VectorRow {
  int32_t x0 = 0;
  int32_t y = 0;
  uint32_t mask = 0;  // bit k: pixel x0 + k is covered; at most kRunPixels pixels
  float fx = 0.0f;    // x0 and y from the triangle's reference pixel
  float fy = 0.0f;
  int32_t tex_u = 0, tex_v = 0, step_u = 0, step_v = 0;  // texels in 16.16
  // For textures whose positions are not stepped in fixed point: 1/w, u/w and v/w of each place
  // of the run (kRunPixels each, in that order), as the scalar row sums them pixel by pixel.
  const float* divided = nullptr;
};

#if defined(__SSE2__)

inline constexpr bool kVectorRowsBuilt = true;

namespace vector_row {

// Lane masks (0xFFFF per selected 16-bit lane) and pixel counts for 4-bit pixel masks.
inline constexpr uint64_t LaneMask(uint32_t bits) {
  uint64_t m = 0;
  for (int i = 0; i < 4; ++i) {
    if ((bits >> i) & 1u) m |= uint64_t{0xFFFF} << (16 * i);
  }
  return m;
}
inline constexpr uint64_t kLaneMasks[16] = {
    LaneMask(0),  LaneMask(1),  LaneMask(2),  LaneMask(3),  LaneMask(4),  LaneMask(5),
    LaneMask(6),  LaneMask(7),  LaneMask(8),  LaneMask(9),  LaneMask(10), LaneMask(11),
    LaneMask(12), LaneMask(13), LaneMask(14), LaneMask(15)};
inline constexpr uint8_t kBitCount[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

// Per dither row and first-pixel phase: d / 2 for four pixels, then d / 4 for the same pixels,
// the amounts added to red and blue, and to green, before they are cut to 5 and 6 bits.
struct DitherLanes {
  uint16_t lane[4][4][8];
};
inline constexpr DitherLanes MakeDitherLanes() {
  DitherLanes t{};
  for (int row = 0; row < 4; ++row) {
    for (int phase = 0; phase < 4; ++phase) {
      for (int i = 0; i < 4; ++i) {
        const uint8_t d = kBayer[row][(phase + i) & 3];
        t.lane[row][phase][i] = static_cast<uint16_t>(d / 2);
        t.lane[row][phase][4 + i] = static_cast<uint16_t>(d / 4);
      }
    }
  }
  return t;
}
inline constexpr DitherLanes kDitherLanes = MakeDitherLanes();

// Four 16-bit pixels or depths from `at`, of which only `available` may exist when fewer than four
// remain before the viewport's right side; the others read as 0. Whole groups of four within the
// viewport are read and written back as one; lanes not drawn keep what they held.
[[gnu::always_inline]] inline __m128i LoadFour(const uint16_t* at, int32_t available) {
  if (available >= 4) return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at));
  alignas(8) uint16_t part[4] = {};
  for (int32_t i = 0; i < available; ++i) part[i] = at[i];
  return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(part));
}

[[gnu::always_inline]] inline void StoreFour(uint16_t* at, int32_t available, __m128i values) {
  if (available >= 4) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(at), values);
    return;
  }
  alignas(8) uint16_t part[4];
  _mm_storel_epi64(reinterpret_cast<__m128i*>(part), values);
  for (int32_t i = 0; i < available; ++i) at[i] = part[i];
}

// (a * (256 - w) + b * w + 128) >> 8 per 16-bit lane: the bilinear step of the scalar sampler.
// Every term stays below 65536, so 16-bit lanes give the same numbers.
[[gnu::always_inline]] inline __m128i Lerp(__m128i a, __m128i b, __m128i w) {
  const __m128i iw = _mm_sub_epi16(_mm_set1_epi16(256), w);
  const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(a, iw), _mm_mullo_epi16(b, w));
  return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
}

// x / 255 rounded, for x in 0..255 * 255 per 16-bit lane.
[[gnu::always_inline]] inline __m128i Div255(__m128i x) {
  x = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Two attributes of four pixels in 16.16 as whole numbers, rounded and clamped to 0..high: the
// first in 16-bit lanes 0..3 and the second in 4..7, each lane with its own bound in `high`.
[[gnu::always_inline]] inline __m128i FixedPairToLanes(__m128i first, __m128i second, __m128i high) {
  const __m128i half = _mm_set1_epi32(0x8000);
  const __m128i packed = _mm_packs_epi32(_mm_srai_epi32(_mm_add_epi32(first, half), 16),
                                         _mm_srai_epi32(_mm_add_epi32(second, half), 16));
  return _mm_min_epi16(_mm_max_epi16(packed, _mm_setzero_si128()), high);
}

// Four values of a 16.16 attribute from `first`, stepping `step` per pixel (wrapping as the
// scalar sum does).
[[gnu::always_inline]] inline __m128i Steps(int32_t first, int32_t step) {
  const uint32_t f = static_cast<uint32_t>(first), s = static_cast<uint32_t>(step);
  return _mm_setr_epi32(static_cast<int32_t>(f), static_cast<int32_t>(f + s),
                        static_cast<int32_t>(f + 2 * s), static_cast<int32_t>(f + 3 * s));
}

// Four 0xAARRGGBB texels as [r x4, g x4] and [b x4, a x4] in 16-bit lanes.
[[gnu::always_inline]] inline void SplitTexels(__m128i t, __m128i& rg, __m128i& ba) {
  const __m128i byte = _mm_set1_epi32(0xFF);
  const __m128i r = _mm_and_si128(_mm_srli_epi32(t, 16), byte);
  const __m128i g = _mm_and_si128(_mm_srli_epi32(t, 8), byte);
  const __m128i b = _mm_and_si128(t, byte);
  const __m128i a = _mm_srli_epi32(t, 24);
  rg = _mm_packs_epi32(r, g);
  ba = _mm_packs_epi32(b, a);
}

// What the fixed-point samplers need of a power-of-two texture, made once for a run's groups.
struct TextureLanes {
  const uint32_t* texels;
  __m128i mask_x, mask_y;
  int width_shift;
};

[[gnu::always_inline]] inline TextureLanes MakeTextureLanes(const RasterState& s) {
  return {s.texels, _mm_set1_epi32(s.texture_mask_x), _mm_set1_epi32(s.texture_mask_y),
          __builtin_ctz(static_cast<uint32_t>(s.texture_width))};
}

template <bool kLinear>
[[gnu::always_inline]] inline void Texels(const TextureLanes& texture, __m128i u, __m128i v,
                                          __m128i& rg, __m128i& ba) {
  const __m128i mask_x = texture.mask_x;
  const __m128i mask_y = texture.mask_y;
  const int width_shift = texture.width_shift;
  const uint32_t* texels = texture.texels;
  alignas(16) int32_t at[4][4];
  if constexpr (kLinear) {
    u = _mm_sub_epi32(u, _mm_set1_epi32(0x8000));  // texel centres lie half a texel in
    v = _mm_sub_epi32(v, _mm_set1_epi32(0x8000));
    const __m128i byte = _mm_set1_epi32(0xFF);
    // The weights in both 16-bit halves of each pixel's lane, for the channel pairs below.
    const auto pair_weights = [&](__m128i position) {
      const __m128i w = _mm_and_si128(_mm_srli_epi32(position, 8), byte);
      return _mm_or_si128(w, _mm_slli_epi32(w, 16));
    };
    const __m128i wu = pair_weights(u);
    const __m128i wv = pair_weights(v);
    const __m128i one = _mm_set1_epi32(1);
    const __m128i x0 = _mm_and_si128(_mm_srai_epi32(u, 16), mask_x);
    const __m128i y0 = _mm_slli_epi32(_mm_and_si128(_mm_srai_epi32(v, 16), mask_y), width_shift);
    const __m128i y1 = _mm_slli_epi32(
        _mm_and_si128(_mm_add_epi32(_mm_srai_epi32(v, 16), one), mask_y), width_shift);
    __m128i corners[4];  // left and right texels of the upper row, then of the lower row
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(x0, mask_x)) == 0) {
      // No pixel wraps to the texture's first column, so each pixel's two texels in a row lie
      // side by side and come in as one 64-bit load.
      _mm_store_si128(reinterpret_cast<__m128i*>(at[0]), _mm_or_si128(y0, x0));
      _mm_store_si128(reinterpret_cast<__m128i*>(at[1]), _mm_or_si128(y1, x0));
      for (int r = 0; r < 2; ++r) {
        const auto pair = [&](int i) {
          return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + at[r][i]));
        };
        const __m128 first = _mm_castsi128_ps(_mm_unpacklo_epi64(pair(0), pair(1)));
        const __m128 second = _mm_castsi128_ps(_mm_unpacklo_epi64(pair(2), pair(3)));
        corners[2 * r] = _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0)));
        corners[2 * r + 1] =
            _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1)));
      }
    } else {
      const __m128i x1 = _mm_and_si128(_mm_add_epi32(x0, one), mask_x);
      _mm_store_si128(reinterpret_cast<__m128i*>(at[0]), _mm_or_si128(y0, x0));
      _mm_store_si128(reinterpret_cast<__m128i*>(at[1]), _mm_or_si128(y0, x1));
      _mm_store_si128(reinterpret_cast<__m128i*>(at[2]), _mm_or_si128(y1, x0));
      _mm_store_si128(reinterpret_cast<__m128i*>(at[3]), _mm_or_si128(y1, x1));
      for (int c = 0; c < 4; ++c) {
        corners[c] = _mm_setr_epi32(
            static_cast<int32_t>(texels[at[c][0]]), static_cast<int32_t>(texels[at[c][1]]),
            static_cast<int32_t>(texels[at[c][2]]), static_cast<int32_t>(texels[at[c][3]]));
      }
    }
    // Each pixel's blue and red, and green and alpha, as two 16-bit lanes: the filter works on
    // all four channels of four pixels in two registers, and splits them only once at the end.
    const __m128i low_bytes = _mm_set1_epi32(0x00FF00FF);
    __m128i br[4], ga[4];
    for (int c = 0; c < 4; ++c) {
      br[c] = _mm_and_si128(corners[c], low_bytes);
      ga[c] = _mm_srli_epi16(corners[c], 8);
    }
    const __m128i br_mix = Lerp(Lerp(br[0], br[1], wu), Lerp(br[2], br[3], wu), wv);
    const __m128i ga_mix = Lerp(Lerp(ga[0], ga[1], wu), Lerp(ga[2], ga[3], wu), wv);
    const __m128i low_half = _mm_set1_epi32(0xFFFF);
    rg = _mm_packs_epi32(_mm_srli_epi32(br_mix, 16), _mm_and_si128(ga_mix, low_half));
    ba = _mm_packs_epi32(_mm_and_si128(br_mix, low_half), _mm_srli_epi32(ga_mix, 16));
  } else {
    const __m128i x = _mm_and_si128(_mm_srai_epi32(u, 16), mask_x);
    const __m128i y = _mm_slli_epi32(_mm_and_si128(_mm_srai_epi32(v, 16), mask_y), width_shift);
    _mm_store_si128(reinterpret_cast<__m128i*>(at[0]), _mm_or_si128(y, x));
    SplitTexels(_mm_setr_epi32(static_cast<int32_t>(texels[at[0][0]]),
                               static_cast<int32_t>(texels[at[0][1]]),
                               static_cast<int32_t>(texels[at[0][2]]),
                               static_cast<int32_t>(texels[at[0][3]])),
                rg, ba);
  }
}

// floor(f) of four lanes as FloorToInt takes it: values of 1e9 and more, and NaN, give 0.
[[gnu::always_inline]] inline __m128i FloorLanes(__m128 f) {
  const __m128i truncated = _mm_cvttps_epi32(f);
  // Truncation rounds negative values up: the compare's all-ones lanes take one off there.
  const __m128i floor =
      _mm_add_epi32(truncated, _mm_castps_si128(_mm_cmplt_ps(f, _mm_cvtepi32_ps(truncated))));
  const __m128 magnitude = _mm_andnot_ps(_mm_set1_ps(-0.0f), f);
  return _mm_and_si128(floor, _mm_castps_si128(_mm_cmplt_ps(magnitude, _mm_set1_ps(1.0e9f))));
}

// Texel numbers of four lanes wrapped into 0..size-1 as WrapTexel wraps them: the mask for
// power-of-two sizes; otherwise lanes already inside stay, the rest take the remainder.
[[gnu::always_inline]] inline void WrapLanes(__m128i i, int32_t size, int32_t mask, int32_t (&out)[4]) {
  if (mask >= 0) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_and_si128(i, _mm_set1_epi32(mask)));
    return;
  }
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), i);
  const __m128i outside = _mm_or_si128(_mm_cmplt_epi32(i, _mm_setzero_si128()),
                                       _mm_cmpgt_epi32(i, _mm_set1_epi32(size - 1)));
  if (_mm_movemask_epi8(outside) == 0) return;
  for (int32_t& lane : out) {
    if (static_cast<uint32_t>(lane) < static_cast<uint32_t>(size)) continue;
    lane %= size;
    if (lane < 0) lane += size;
  }
}

// Point-sampled texels of four places of a run whose texture positions are divided by w pixel by
// pixel: the scalar sampler's arithmetic, lane by lane.
[[gnu::always_inline]] inline void DividedPointTexels(const RasterState& s, const float* divided,
                                                      int32_t k0, __m128i& rg, __m128i& ba) {
  const __m128 inv_w = _mm_loadu_ps(divided + k0);
  const __m128 u_w = _mm_loadu_ps(divided + kRunPixels + k0);
  const __m128 v_w = _mm_loadu_ps(divided + 2 * kRunPixels + k0);
  const __m128 w = _mm_div_ps(_mm_set1_ps(1.0f), inv_w);
  const __m128 u = _mm_mul_ps(_mm_mul_ps(u_w, w), _mm_set1_ps(static_cast<float>(s.texture_width)));
  const __m128 v = _mm_mul_ps(_mm_mul_ps(v_w, w), _mm_set1_ps(static_cast<float>(s.texture_height)));
  int32_t x[4], y[4];
  WrapLanes(FloorLanes(u), s.texture_width, s.texture_mask_x, x);
  WrapLanes(FloorLanes(v), s.texture_height, s.texture_mask_y, y);
  const uint32_t* texels = s.texels;
  const size_t width = static_cast<size_t>(s.texture_width);
  SplitTexels(_mm_setr_epi32(static_cast<int32_t>(texels[size_t(y[0]) * width + size_t(x[0])]),
                             static_cast<int32_t>(texels[size_t(y[1]) * width + size_t(x[1])]),
                             static_cast<int32_t>(texels[size_t(y[2]) * width + size_t(x[2])]),
                             static_cast<int32_t>(texels[size_t(y[3]) * width + size_t(x[3])])),
              rg, ba);
}

}  // namespace vector_row

// The depth test of a whole run, made before its texture setup so that runs hidden behind what
// is already drawn cost no more: new depths and stored depths of each group of four pixels the
// run reaches, and which covered pixels pass (less-or-equal against the 16-bit buffer).
inline constexpr int32_t kRunGroups = kRunPixels / 4;

struct RowDepth {
  __m128i depth[kRunGroups];
  __m128i stored16[kRunGroups];
  uint32_t pass = 0;
};

[[gnu::always_inline]] inline void TestRowDepth(const RasterState& s, int32_t x0, int32_t y,
                                               uint32_t mask, float z_first, float z_step,
                                               RowDepth& result) {
  using namespace vector_row;
  const int32_t count = 32 - __builtin_clz(mask);
  const uint16_t* depth_at =
      reinterpret_cast<const uint16_t*>(s.depth + size_t(y) * s.depth_pitch) + x0;
  result.pass = 0;
  for (int32_t group = 0; 4 * group < count; ++group) {
    const int32_t k0 = 4 * group;
    // RunDepth for four places.
    const __m128 places = _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(k0), _mm_setr_epi32(0, 1, 2, 3)));
    const __m128 z = _mm_add_ps(_mm_set1_ps(z_first), _mm_mul_ps(places, _mm_set1_ps(z_step)));
    const __m128 zc = _mm_min_ps(_mm_max_ps(z, _mm_setzero_ps()), _mm_set1_ps(1.0f));
    const __m128i depth = _mm_cvttps_epi32(
        _mm_add_ps(_mm_mul_ps(zc, _mm_set1_ps(65535.0f)), _mm_set1_ps(0.5f)));
    const __m128i stored16 = LoadFour(depth_at + k0, s.right - (x0 + k0));
    const __m128i stored = _mm_unpacklo_epi16(stored16, _mm_setzero_si128());
    const uint32_t fails =
        static_cast<uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(depth, stored))));
    result.depth[group] = depth;
    result.stored16[group] = stored16;
    result.pass |= (~fails & (mask >> k0) & 0xFu) << k0;
  }
}

// The colour and fog values of a triangle's rows within a group of four pixels: the offsets of
// the four lanes from the row's first value, and the step over four pixels. The same for every row.
struct ColourSteps {
  __m128i r_lanes, g_lanes, b_lanes, fog_lanes;
  __m128i r_four, g_four, b_four, fog_four;
};

inline ColourSteps MakeColourSteps(const TriangleSetup& t) {
  const auto lanes = [](int32_t step) { return vector_row::Steps(0, step); };
  const auto four = [](int32_t step) {
    return _mm_set1_epi32(static_cast<int32_t>(4u * static_cast<uint32_t>(step)));
  };
  return {lanes(t.r_step), lanes(t.g_step), lanes(t.b_step), lanes(t.fog_step),
          four(t.r_step),  four(t.g_step),  four(t.b_step),  four(t.fog_step)};
}

// Red, green, blue and fog x 256 at a row's first pixel in 16.16 fixed point, four lanes at once
// with the scalar row's arithmetic: the plane's value, scaled, then cut to +-2e9 (NaN stays NaN
// through the min and max, and converts as the scalar conversion does).
[[gnu::always_inline]] inline __m128i RowColourFog(const TriangleSetup& t, float fx, float fy) {
  const __m128 value = _mm_add_ps(
      _mm_add_ps(_mm_load_ps(t.at_ref + kPlaneR), _mm_mul_ps(_mm_load_ps(t.dx + kPlaneR), _mm_set1_ps(fx))),
      _mm_mul_ps(_mm_load_ps(t.dy + kPlaneR), _mm_set1_ps(fy)));
  const __m128 scaled = _mm_mul_ps(_mm_mul_ps(value, _mm_setr_ps(1.0f, 1.0f, 1.0f, 256.0f)),
                                   _mm_set1_ps(65536.0f));
  const __m128 cut = _mm_min_ps(_mm_set1_ps(2.0e9f), _mm_max_ps(_mm_set1_ps(-2.0e9f), scaled));
  return _mm_cvttps_epi32(cut);
}

// Shades the pixels of one row that passed the depth test, four at a time with SSE2, and returns
// the pixels written. Only for states VectorRowsFit accepts; the results are those of the scalar
// row, bit for bit.
// kDivided: the texels are point-sampled from row.divided instead of stepped in fixed point.
template <bool kLinear, bool kAlphaTest, bool kBlend, bool kDivided = false>
[[gnu::always_inline]] inline uint32_t ShadeVectorRow(const RasterState& s, const TriangleSetup& t,
                                                      const ColourSteps& steps, const VectorRow& row,
                                                      const RowDepth& row_depth) {
  using namespace vector_row;
  const int32_t count = 32 - __builtin_clz(row.mask);
  uint16_t* colour_at =
      reinterpret_cast<uint16_t*>(s.target + size_t(row.y) * s.target_pitch) + row.x0;
  uint16_t* depth_at = reinterpret_cast<uint16_t*>(s.depth + size_t(row.y) * s.depth_pitch) + row.x0;

  const __m128i fog_rg = _mm_setr_epi16(
      static_cast<int16_t>(s.fog_r), static_cast<int16_t>(s.fog_r), static_cast<int16_t>(s.fog_r),
      static_cast<int16_t>(s.fog_r), static_cast<int16_t>(s.fog_g), static_cast<int16_t>(s.fog_g),
      static_cast<int16_t>(s.fog_g), static_cast<int16_t>(s.fog_g));
  const __m128i fog_b = _mm_set1_epi16(static_cast<int16_t>(s.fog_b));
  const __m128i alpha_ref = _mm_set1_epi16(static_cast<int16_t>(s.alpha_ref));
  const auto four_steps = [](int32_t step) {
    return _mm_set1_epi32(static_cast<int32_t>(4u * static_cast<uint32_t>(step)));
  };
  const __m128i u_four = four_steps(row.step_u), v_four = four_steps(row.step_v);
  const __m128i colour_fog = RowColourFog(t, row.fx, row.fy);
  // Each group's values: the run's first group, moved on by four steps per group.
  __m128i u_at = Steps(row.tex_u, row.step_u);
  __m128i v_at = Steps(row.tex_v, row.step_v);
  __m128i r_at = _mm_add_epi32(_mm_shuffle_epi32(colour_fog, 0x00), steps.r_lanes);
  __m128i g_at = _mm_add_epi32(_mm_shuffle_epi32(colour_fog, 0x55), steps.g_lanes);
  __m128i b_at = _mm_add_epi32(_mm_shuffle_epi32(colour_fog, 0xAA), steps.b_lanes);
  __m128i fog_at = _mm_add_epi32(_mm_shuffle_epi32(colour_fog, 0xFF), steps.fog_lanes);
  const TextureLanes texture = MakeTextureLanes(s);
  uint32_t written = 0;
  for (int32_t k0 = 0; k0 < count; k0 += 4, u_at = _mm_add_epi32(u_at, u_four),
               v_at = _mm_add_epi32(v_at, v_four), r_at = _mm_add_epi32(r_at, steps.r_four),
               g_at = _mm_add_epi32(g_at, steps.g_four), b_at = _mm_add_epi32(b_at, steps.b_four),
               fog_at = _mm_add_epi32(fog_at, steps.fog_four)) {
    uint32_t bits = (row_depth.pass >> k0) & 0xFu;
    if (bits == 0) continue;
    const int32_t in_view = s.right - (row.x0 + k0);  // pixels left before the viewport's side
    uint16_t* colours = colour_at + k0;
    uint16_t* depths = depth_at + k0;
    const __m128i depth = row_depth.depth[k0 / 4];
    const __m128i stored16 = row_depth.stored16[k0 / 4];
    __m128i rg, ba;
    if constexpr (kDivided) {
      DividedPointTexels(s, row.divided, k0, rg, ba);
    } else {
      Texels<kLinear>(texture, u_at, v_at, rg, ba);
    }
    const __m128i alpha = _mm_unpackhi_epi64(ba, ba);
    if constexpr (kAlphaTest) {
      // Greater-or-equal: a lane fails where alpha < ref; decided before any colour work
      // since see-through texels are common.
      const __m128i fails = _mm_cmplt_epi16(alpha, alpha_ref);
      bits &= ~static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(fails, fails))) & 0xFu;
      if (bits == 0) continue;
    }
    const __m128i v_rg = FixedPairToLanes(r_at, g_at, _mm_set1_epi16(255));
    const __m128i v_b_fog = FixedPairToLanes(
        b_at, fog_at, _mm_setr_epi16(255, 255, 255, 255, 256, 256, 256, 256));
    const __m128i f = _mm_unpackhi_epi64(v_b_fog, v_b_fog);
    // Modulate: texture x diffuse; alpha is the texture's. Only the low half of the blue
    // register counts from here on: its high half (alpha x fog) is never stored.
    __m128i c_rg = Div255(_mm_mullo_epi16(rg, v_rg));
    __m128i c_b = Div255(_mm_mullo_epi16(ba, v_b_fog));
    // Fog: (c * f + fog * (256 - f) + 128) >> 8.
    const __m128i inv_f = _mm_sub_epi16(_mm_set1_epi16(256), f);
    const __m128i half = _mm_set1_epi16(128);
    c_rg = _mm_srli_epi16(
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(c_rg, f), _mm_mullo_epi16(fog_rg, inv_f)), half), 8);
    c_b = _mm_srli_epi16(
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(c_b, f), _mm_mullo_epi16(fog_b, inv_f)), half), 8);

    const __m128i five = _mm_set1_epi16(31);
    const __m128i six = _mm_set1_epi16(63);
    // Source alpha over the target's 5-6-5 colour widened to 8 bits. Where every drawn pixel is
    // opaque the blend gives the source colour exactly, so it is left out.
    bool blend = kBlend;
    if constexpr (kBlend) {
      const __m128i opaque = _mm_cmpeq_epi16(alpha, _mm_set1_epi16(255));
      const uint32_t opaque_bits =
          static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(opaque, opaque))) & 0xFu;
      blend = (bits & ~opaque_bits) != 0;
    }
    // Four drawn pixels inside the viewport replace what was there: the target is read only to
    // blend over it or to keep the pixels not drawn.
    const bool whole = bits == 0xFu && in_view >= 4;
    const __m128i old = blend || !whole ? LoadFour(colours, in_view) : _mm_setzero_si128();
    if (blend) {
      const __m128i r5 = _mm_srli_epi16(old, 11);
      const __m128i g6 = _mm_and_si128(_mm_srli_epi16(old, 5), six);
      const __m128i b5 = _mm_and_si128(old, five);
      const __m128i dr = _mm_or_si128(_mm_slli_epi16(r5, 3), _mm_srli_epi16(r5, 2));
      const __m128i dg = _mm_or_si128(_mm_slli_epi16(g6, 2), _mm_srli_epi16(g6, 4));
      const __m128i db = _mm_or_si128(_mm_slli_epi16(b5, 3), _mm_srli_epi16(b5, 2));
      const __m128i inv_alpha = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
      const __m128i byte = _mm_set1_epi16(255);
      c_rg = _mm_min_epi16(byte, Div255(_mm_add_epi16(_mm_mullo_epi16(c_rg, alpha),
                                                      _mm_mullo_epi16(_mm_unpacklo_epi64(dr, dg), inv_alpha))));
      c_b = _mm_min_epi16(byte, Div255(_mm_add_epi16(_mm_mullo_epi16(c_b, alpha),
                                                     _mm_mullo_epi16(db, inv_alpha))));
    }
    // 5-6-5 with the ordered dither: d / 2 on red and blue, d / 4 on green.
    const __m128i dither =
        s.dither ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(
                       kDitherLanes.lane[row.y & 3][(row.x0 + k0) & 3]))
                 : _mm_setzero_si128();
    const __m128i rg_dithered = _mm_add_epi16(c_rg, dither);
    const __m128i r5 = _mm_min_epi16(_mm_srli_epi16(rg_dithered, 3), five);
    const __m128i g6 = _mm_srli_si128(_mm_min_epi16(_mm_srli_epi16(rg_dithered, 2), six), 8);
    const __m128i b5 = _mm_min_epi16(_mm_srli_epi16(_mm_add_epi16(c_b, dither), 3), five);
    const __m128i pixels =
        _mm_or_si128(_mm_or_si128(_mm_slli_epi16(r5, 11), _mm_slli_epi16(g6, 5)), b5);

    // The low 16 bits of each depth, sign-extended so that packing keeps them as they are.
    const __m128i low = _mm_srai_epi32(_mm_slli_epi32(depth, 16), 16);
    const __m128i depth16 = _mm_packs_epi32(low, low);
    if (whole) {
      _mm_storel_epi64(reinterpret_cast<__m128i*>(colours), pixels);
      if (s.z_write) _mm_storel_epi64(reinterpret_cast<__m128i*>(depths), depth16);
    } else {
      const __m128i lanes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&kLaneMasks[bits]));
      StoreFour(colours, in_view,
                _mm_or_si128(_mm_and_si128(lanes, pixels), _mm_andnot_si128(lanes, old)));
      if (s.z_write) {
        StoreFour(depths, in_view,
                  _mm_or_si128(_mm_and_si128(lanes, depth16), _mm_andnot_si128(lanes, stored16)));
      }
    }
    written += kBitCount[bits];
  }
  return written;
}

#else

inline constexpr bool kVectorRowsBuilt = false;

struct RowDepth {
  uint32_t pass = 0;
};

inline void TestRowDepth(const RasterState&, int32_t, int32_t, uint32_t mask, float, float,
                         RowDepth& result) {
  result.pass = mask;
}

struct ColourSteps {};

inline ColourSteps MakeColourSteps(const TriangleSetup&) { return {}; }

template <bool kLinear, bool kAlphaTest, bool kBlend, bool kDivided = false>
inline uint32_t ShadeVectorRow(const RasterState&, const TriangleSetup&, const ColourSteps&,
                               const VectorRow&, const RowDepth&) {
  return 0;
}

#endif

// Whether the vector row serves a state: 5-6-5 target, 16-bit less-or-equal depth test, the
// greater-or-equal alpha test and source-alpha blending the game uses.
inline bool VectorRowsFit(const RasterState& s) {
  return kVectorRowsBuilt && !s.target_555 && s.z_test && s.depth_bytes == 2 &&
         s.z_func == CompareFunc::kLessEqual &&
         (!s.alpha_test || s.alpha_func == CompareFunc::kGreaterEqual) &&
         (!s.blend ||
          (s.src_blend == BlendFactor::kSrcAlpha && s.dest_blend == BlendFactor::kInvSrcAlpha));
}

}  // namespace wz
