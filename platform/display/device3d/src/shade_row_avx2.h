#pragma once

#include <cstdint>

#include "rasterizer.h"
#include "row_uv.h"
#include "shade_row_sse2.h"
#include "triangle_setup.h"

#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define WZ_WIDE_ROWS 1
#endif

namespace wz {

// The rows of the SSE2 path eight pixels at a time, for processors with AVX2. The program is
// built for any x86-64 processor, so only these functions are compiled for AVX2 and they run only
// where the processor has it (HasWideRows). Each half of a 256-bit register holds what the SSE2
// row holds for four pixels: the low half pixels 0..3 of a group of eight, the high half 4..7, so
// every step is the SSE2 step on both halves at once and gives the same numbers.

#if defined(WZ_WIDE_ROWS)

inline bool HasWideRows() { return __builtin_cpu_supports("avx2"); }

namespace wide_row {

// Eight 16-bit pixels or depths from `at`, of which only `available` (at least one) lie before the
// viewport's right side; the others read as 0. Lanes past `available` are never written back.
[[gnu::always_inline, gnu::target("avx2")]] inline __m128i LoadEight(const uint16_t* at,
                                                                    int32_t available) {
  if (available >= 8) return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  alignas(16) uint16_t part[8] = {};
  for (int32_t i = 0; i < available; ++i) part[i] = at[i];
  return _mm_load_si128(reinterpret_cast<const __m128i*>(part));
}

[[gnu::always_inline, gnu::target("avx2")]] inline void StoreEight(uint16_t* at, int32_t available,
                                                                  __m128i values) {
  if (available >= 8) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), values);
    return;
  }
  alignas(16) uint16_t part[8];
  _mm_store_si128(reinterpret_cast<__m128i*>(part), values);
  for (int32_t i = 0; i < available; ++i) at[i] = part[i];
}

// 0xFFFF in 16-bit lane k where bit k of `bits` is set.
[[gnu::always_inline, gnu::target("avx2")]] inline __m128i LaneMask(uint32_t bits) {
  const __m128i bit = _mm_setr_epi16(1, 2, 4, 8, 16, 32, 64, 128);
  return _mm_cmpeq_epi16(_mm_and_si128(_mm_set1_epi16(static_cast<int16_t>(bits)), bit), bit);
}

// Eight 16-bit values in the halves' layout: 0..3 in the low 64 bits of the low half, 4..7 in the
// low 64 bits of the high half. And back.
[[gnu::always_inline, gnu::target("avx2")]] inline __m256i Spread(__m128i eight) {
  return _mm256_permute4x64_epi64(_mm256_castsi128_si256(eight), 0x50);
}

[[gnu::always_inline, gnu::target("avx2")]] inline __m128i Gather(__m256i halves) {
  return _mm256_castsi256_si128(_mm256_permute4x64_epi64(halves, 0x08));
}

// Per pixel of a group, bit k from a movemask of 16-bit lanes packed to bytes in each half: the
// low half's pixels are bits 0..3 of the mask, the high half's bits 16..19.
[[gnu::always_inline, gnu::target("avx2")]] inline uint32_t PixelBits(__m256i lanes16) {
  const uint32_t m = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_packs_epi16(lanes16, lanes16)));
  return (m & 0xFu) | ((m >> 12) & 0xF0u);
}

[[gnu::always_inline, gnu::target("avx2")]] inline __m256i Lerp(__m256i a, __m256i b, __m256i w) {
  const __m256i iw = _mm256_sub_epi16(_mm256_set1_epi16(256), w);
  const __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(a, iw), _mm256_mullo_epi16(b, w));
  return _mm256_srli_epi16(_mm256_add_epi16(sum, _mm256_set1_epi16(128)), 8);
}

[[gnu::always_inline, gnu::target("avx2")]] inline __m256i Div255(__m256i x) {
  x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
  return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

[[gnu::always_inline, gnu::target("avx2")]] inline __m256i FixedPairToLanes(__m256i first,
                                                                           __m256i second,
                                                                           __m256i high) {
  const __m256i half = _mm256_set1_epi32(0x8000);
  const __m256i packed = _mm256_packs_epi32(_mm256_srai_epi32(_mm256_add_epi32(first, half), 16),
                                            _mm256_srai_epi32(_mm256_add_epi32(second, half), 16));
  return _mm256_min_epi16(_mm256_max_epi16(packed, _mm256_setzero_si256()), high);
}

// Eight values of a 16.16 attribute from `first`, stepping `step` per pixel (wrapping as the
// scalar sum does).
[[gnu::always_inline, gnu::target("avx2")]] inline __m256i Steps(int32_t first, int32_t step) {
  const __m256i places = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  return _mm256_add_epi32(_mm256_set1_epi32(first),
                          _mm256_mullo_epi32(places, _mm256_set1_epi32(step)));
}

[[gnu::always_inline, gnu::target("avx2")]] inline __m256i EightSteps(int32_t step) {
  return _mm256_set1_epi32(static_cast<int32_t>(8u * static_cast<uint32_t>(step)));
}

// A bilinear weight of each pixel's lane in both of its 16-bit halves, for the channel pairs.
[[gnu::always_inline, gnu::target("avx2")]] inline __m256i PairWeights(__m256i position) {
  const __m256i w = _mm256_and_si256(_mm256_srli_epi32(position, 8), _mm256_set1_epi32(0xFF));
  return _mm256_or_si256(w, _mm256_slli_epi32(w, 16));
}

// Texels of eight pixels as the SSE2 Texels gives them for each four, in the halves.
template <bool kLinear>
[[gnu::always_inline, gnu::target("avx2")]] inline void Texels(const vector_row::TextureLanes& texture,
                                                              __m256i u, __m256i v, __m256i& rg,
                                                              __m256i& ba) {
  const __m256i mask_x = _mm256_broadcastsi128_si256(texture.mask_x);
  const __m256i mask_y = _mm256_broadcastsi128_si256(texture.mask_y);
  const __m128i width_shift = _mm_cvtsi32_si128(texture.width_shift);
  const uint32_t* texels = texture.texels;
  alignas(32) int32_t at[4][8];
  if constexpr (kLinear) {
    u = _mm256_sub_epi32(u, _mm256_set1_epi32(0x8000));  // texel centres lie half a texel in
    v = _mm256_sub_epi32(v, _mm256_set1_epi32(0x8000));
    const __m256i wu = PairWeights(u);
    const __m256i wv = PairWeights(v);
    const __m256i one = _mm256_set1_epi32(1);
    const __m256i x0 = _mm256_and_si256(_mm256_srai_epi32(u, 16), mask_x);
    const __m256i y0 =
        _mm256_sll_epi32(_mm256_and_si256(_mm256_srai_epi32(v, 16), mask_y), width_shift);
    const __m256i y1 = _mm256_sll_epi32(
        _mm256_and_si256(_mm256_add_epi32(_mm256_srai_epi32(v, 16), one), mask_y), width_shift);
    __m256i corners[4];  // left and right texels of the upper row, then of the lower row
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(x0, mask_x)) == 0) {
      // No pixel wraps to the texture's first column: each pixel's two texels in a row are one
      // 64-bit load.
      _mm256_store_si256(reinterpret_cast<__m256i*>(at[0]), _mm256_or_si256(y0, x0));
      _mm256_store_si256(reinterpret_cast<__m256i*>(at[1]), _mm256_or_si256(y1, x0));
      for (int r = 0; r < 2; ++r) {
        __m128i left[2], right[2];
        for (int h = 0; h < 2; ++h) {
          const auto pair = [&](int i) {
            return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + at[r][4 * h + i]));
          };
          const __m128 first = _mm_castsi128_ps(_mm_unpacklo_epi64(pair(0), pair(1)));
          const __m128 second = _mm_castsi128_ps(_mm_unpacklo_epi64(pair(2), pair(3)));
          left[h] = _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0)));
          right[h] = _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1)));
        }
        corners[2 * r] = _mm256_setr_m128i(left[0], left[1]);
        corners[2 * r + 1] = _mm256_setr_m128i(right[0], right[1]);
      }
    } else {
      const __m256i x1 = _mm256_and_si256(_mm256_add_epi32(x0, one), mask_x);
      _mm256_store_si256(reinterpret_cast<__m256i*>(at[0]), _mm256_or_si256(y0, x0));
      _mm256_store_si256(reinterpret_cast<__m256i*>(at[1]), _mm256_or_si256(y0, x1));
      _mm256_store_si256(reinterpret_cast<__m256i*>(at[2]), _mm256_or_si256(y1, x0));
      _mm256_store_si256(reinterpret_cast<__m256i*>(at[3]), _mm256_or_si256(y1, x1));
      for (int c = 0; c < 4; ++c) {
        corners[c] = _mm256_setr_epi32(
            static_cast<int32_t>(texels[at[c][0]]), static_cast<int32_t>(texels[at[c][1]]),
            static_cast<int32_t>(texels[at[c][2]]), static_cast<int32_t>(texels[at[c][3]]),
            static_cast<int32_t>(texels[at[c][4]]), static_cast<int32_t>(texels[at[c][5]]),
            static_cast<int32_t>(texels[at[c][6]]), static_cast<int32_t>(texels[at[c][7]]));
      }
    }
    const __m256i low_bytes = _mm256_set1_epi32(0x00FF00FF);
    __m256i br[4], ga[4];
    for (int c = 0; c < 4; ++c) {
      br[c] = _mm256_and_si256(corners[c], low_bytes);
      ga[c] = _mm256_srli_epi16(corners[c], 8);
    }
    const __m256i br_mix = Lerp(Lerp(br[0], br[1], wu), Lerp(br[2], br[3], wu), wv);
    const __m256i ga_mix = Lerp(Lerp(ga[0], ga[1], wu), Lerp(ga[2], ga[3], wu), wv);
    const __m256i low_half = _mm256_set1_epi32(0xFFFF);
    rg = _mm256_packs_epi32(_mm256_srli_epi32(br_mix, 16), _mm256_and_si256(ga_mix, low_half));
    ba = _mm256_packs_epi32(_mm256_and_si256(br_mix, low_half), _mm256_srli_epi32(ga_mix, 16));
  } else {
    const __m256i x = _mm256_and_si256(_mm256_srai_epi32(u, 16), mask_x);
    const __m256i y =
        _mm256_sll_epi32(_mm256_and_si256(_mm256_srai_epi32(v, 16), mask_y), width_shift);
    _mm256_store_si256(reinterpret_cast<__m256i*>(at[0]), _mm256_or_si256(y, x));
    const __m256i t = _mm256_setr_epi32(
        static_cast<int32_t>(texels[at[0][0]]), static_cast<int32_t>(texels[at[0][1]]),
        static_cast<int32_t>(texels[at[0][2]]), static_cast<int32_t>(texels[at[0][3]]),
        static_cast<int32_t>(texels[at[0][4]]), static_cast<int32_t>(texels[at[0][5]]),
        static_cast<int32_t>(texels[at[0][6]]), static_cast<int32_t>(texels[at[0][7]]));
    const __m256i byte = _mm256_set1_epi32(0xFF);
    rg = _mm256_packs_epi32(_mm256_and_si256(_mm256_srli_epi32(t, 16), byte),
                            _mm256_and_si256(_mm256_srli_epi32(t, 8), byte));
    ba = _mm256_packs_epi32(_mm256_and_si256(t, byte), _mm256_srli_epi32(t, 24));
  }
}

}  // namespace wide_row

// The depth test of a run eight places at a time, as TestRowDepth makes it four at a time.
struct WideRowDepth {
  __m256i depth[kRunPixels / 8];
  __m128i stored16[kRunPixels / 8];
  uint32_t pass = 0;
};

[[gnu::always_inline, gnu::target("avx2")]] inline void TestWideRowDepth(
    const RasterState& s, int32_t x0, int32_t y, uint32_t mask, float z_first, float z_step,
    WideRowDepth& result) {
  using namespace wide_row;
  const int32_t count = 32 - __builtin_clz(mask);
  const uint16_t* depth_at =
      reinterpret_cast<const uint16_t*>(s.depth + size_t(y) * s.depth_pitch) + x0;
  result.pass = 0;
  for (int32_t group = 0; 8 * group < count; ++group) {
    const int32_t k0 = 8 * group;
    const __m256 places = _mm256_cvtepi32_ps(
        _mm256_add_epi32(_mm256_set1_epi32(k0), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
    const __m256 z = _mm256_add_ps(_mm256_set1_ps(z_first), _mm256_mul_ps(places, _mm256_set1_ps(z_step)));
    const __m256 zc = _mm256_min_ps(_mm256_max_ps(z, _mm256_setzero_ps()), _mm256_set1_ps(1.0f));
    const __m256i depth = _mm256_cvttps_epi32(
        _mm256_add_ps(_mm256_mul_ps(zc, _mm256_set1_ps(65535.0f)), _mm256_set1_ps(0.5f)));
    const __m128i stored16 = LoadEight(depth_at + k0, s.right - (x0 + k0));
    const uint32_t fails = static_cast<uint32_t>(_mm256_movemask_ps(
        _mm256_castsi256_ps(_mm256_cmpgt_epi32(depth, _mm256_cvtepu16_epi32(stored16)))));
    result.depth[group] = depth;
    result.stored16[group] = stored16;
    result.pass |= (~fails & (mask >> k0) & 0xFFu) << k0;
  }
}

// ColourSteps for groups of eight.
struct WideColourSteps {
  __m256i r_lanes, g_lanes, b_lanes, fog_lanes;
  __m256i r_eight, g_eight, b_eight, fog_eight;
};

[[gnu::always_inline, gnu::target("avx2")]] inline WideColourSteps MakeWideColourSteps(
    const TriangleSetup& t) {
  using namespace wide_row;
  return {Steps(0, t.r_step),   Steps(0, t.g_step),   Steps(0, t.b_step),   Steps(0, t.fog_step),
          EightSteps(t.r_step), EightSteps(t.g_step), EightSteps(t.b_step), EightSteps(t.fog_step)};
}

// ShadeVectorRow eight pixels at a time: the pixels of one row that passed the depth test, with
// texel positions stepped in fixed point. Returns the pixels written.
template <bool kLinear, bool kAlphaTest, bool kBlend>
[[gnu::always_inline, gnu::target("avx2")]] inline uint32_t ShadeWideRow(
    const RasterState& s, const TriangleSetup& t, const WideColourSteps& steps, const VectorRow& row,
    const WideRowDepth& row_depth) {
  using namespace wide_row;
  const int32_t count = 32 - __builtin_clz(row.mask);
  uint16_t* colour_at =
      reinterpret_cast<uint16_t*>(s.target + size_t(row.y) * s.target_pitch) + row.x0;
  uint16_t* depth_at = reinterpret_cast<uint16_t*>(s.depth + size_t(row.y) * s.depth_pitch) + row.x0;

  const auto fog_r = static_cast<int16_t>(s.fog_r), fog_g = static_cast<int16_t>(s.fog_g);
  const __m256i fog_rg = _mm256_setr_epi16(fog_r, fog_r, fog_r, fog_r, fog_g, fog_g, fog_g, fog_g,
                                           fog_r, fog_r, fog_r, fog_r, fog_g, fog_g, fog_g, fog_g);
  const __m256i fog_b = _mm256_set1_epi16(static_cast<int16_t>(s.fog_b));
  const __m256i alpha_ref = _mm256_set1_epi16(static_cast<int16_t>(s.alpha_ref));
  const __m256i u_eight = EightSteps(row.step_u), v_eight = EightSteps(row.step_v);
  const __m128i colour_fog = RowColourFog(t, row.fx, row.fy);
  __m256i u_at = Steps(row.tex_u, row.step_u);
  __m256i v_at = Steps(row.tex_v, row.step_v);
  __m256i r_at = _mm256_add_epi32(_mm256_broadcastd_epi32(colour_fog), steps.r_lanes);
  __m256i g_at =
      _mm256_add_epi32(_mm256_broadcastd_epi32(_mm_shuffle_epi32(colour_fog, 0x55)), steps.g_lanes);
  __m256i b_at =
      _mm256_add_epi32(_mm256_broadcastd_epi32(_mm_shuffle_epi32(colour_fog, 0xAA)), steps.b_lanes);
  __m256i fog_at =
      _mm256_add_epi32(_mm256_broadcastd_epi32(_mm_shuffle_epi32(colour_fog, 0xFF)), steps.fog_lanes);
  const vector_row::TextureLanes texture = vector_row::MakeTextureLanes(s);
  const __m256i b_fog_high = _mm256_setr_epi16(255, 255, 255, 255, 256, 256, 256, 256, 255, 255,
                                               255, 255, 256, 256, 256, 256);
  uint32_t written = 0;
  for (int32_t k0 = 0; k0 < count; k0 += 8, u_at = _mm256_add_epi32(u_at, u_eight),
               v_at = _mm256_add_epi32(v_at, v_eight), r_at = _mm256_add_epi32(r_at, steps.r_eight),
               g_at = _mm256_add_epi32(g_at, steps.g_eight), b_at = _mm256_add_epi32(b_at, steps.b_eight),
               fog_at = _mm256_add_epi32(fog_at, steps.fog_eight)) {
    uint32_t bits = (row_depth.pass >> k0) & 0xFFu;
    if (bits == 0) continue;
    const int32_t in_view = s.right - (row.x0 + k0);  // pixels left before the viewport's side
    uint16_t* colours = colour_at + k0;
    uint16_t* depths = depth_at + k0;
    __m256i rg, ba;
    Texels<kLinear>(texture, u_at, v_at, rg, ba);
    const __m256i alpha = _mm256_unpackhi_epi64(ba, ba);
    if constexpr (kAlphaTest) {
      bits &= ~PixelBits(_mm256_cmpgt_epi16(alpha_ref, alpha));
      if (bits == 0) continue;
    }
    const __m256i v_rg = FixedPairToLanes(r_at, g_at, _mm256_set1_epi16(255));
    const __m256i v_b_fog = FixedPairToLanes(b_at, fog_at, b_fog_high);
    const __m256i f = _mm256_unpackhi_epi64(v_b_fog, v_b_fog);
    __m256i c_rg = Div255(_mm256_mullo_epi16(rg, v_rg));
    __m256i c_b = Div255(_mm256_mullo_epi16(ba, v_b_fog));
    const __m256i inv_f = _mm256_sub_epi16(_mm256_set1_epi16(256), f);
    const __m256i half = _mm256_set1_epi16(128);
    c_rg = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(c_rg, f), _mm256_mullo_epi16(fog_rg, inv_f)),
                         half),
        8);
    c_b = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(c_b, f), _mm256_mullo_epi16(fog_b, inv_f)),
                         half),
        8);

    const __m256i five = _mm256_set1_epi16(31);
    const __m256i six = _mm256_set1_epi16(63);
    bool blend = kBlend;
    if constexpr (kBlend) {
      blend = (bits & ~PixelBits(_mm256_cmpeq_epi16(alpha, _mm256_set1_epi16(255)))) != 0;
    }
    const bool whole = bits == 0xFFu && in_view >= 8;
    const __m128i old = blend || !whole ? LoadEight(colours, in_view) : _mm_setzero_si128();
    if (blend) {
      const __m256i target = Spread(old);
      const __m256i r5 = _mm256_srli_epi16(target, 11);
      const __m256i g6 = _mm256_and_si256(_mm256_srli_epi16(target, 5), six);
      const __m256i b5 = _mm256_and_si256(target, five);
      const __m256i dr = _mm256_or_si256(_mm256_slli_epi16(r5, 3), _mm256_srli_epi16(r5, 2));
      const __m256i dg = _mm256_or_si256(_mm256_slli_epi16(g6, 2), _mm256_srli_epi16(g6, 4));
      const __m256i db = _mm256_or_si256(_mm256_slli_epi16(b5, 3), _mm256_srli_epi16(b5, 2));
      const __m256i inv_alpha = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
      const __m256i byte = _mm256_set1_epi16(255);
      c_rg = _mm256_min_epi16(
          byte, Div255(_mm256_add_epi16(_mm256_mullo_epi16(c_rg, alpha),
                                        _mm256_mullo_epi16(_mm256_unpacklo_epi64(dr, dg), inv_alpha))));
      c_b = _mm256_min_epi16(byte, Div255(_mm256_add_epi16(_mm256_mullo_epi16(c_b, alpha),
                                                           _mm256_mullo_epi16(db, inv_alpha))));
    }
    // Pixels 4..7 of a group lie four places on, so they take the dither of the same phase.
    const __m256i dither =
        s.dither ? _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(
                       vector_row::kDitherLanes.lane[row.y & 3][(row.x0 + k0) & 3])))
                 : _mm256_setzero_si256();
    const __m256i rg_dithered = _mm256_add_epi16(c_rg, dither);
    const __m256i r5 = _mm256_min_epi16(_mm256_srli_epi16(rg_dithered, 3), five);
    const __m256i g6 = _mm256_srli_si256(_mm256_min_epi16(_mm256_srli_epi16(rg_dithered, 2), six), 8);
    const __m256i b5 = _mm256_min_epi16(_mm256_srli_epi16(_mm256_add_epi16(c_b, dither), 3), five);
    const __m128i pixels = Gather(
        _mm256_or_si256(_mm256_or_si256(_mm256_slli_epi16(r5, 11), _mm256_slli_epi16(g6, 5)), b5));
    const __m256i low = _mm256_srai_epi32(_mm256_slli_epi32(row_depth.depth[k0 / 8], 16), 16);
    const __m128i depth16 = Gather(_mm256_packs_epi32(low, low));
    if (whole) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(colours), pixels);
      if (s.z_write) _mm_storeu_si128(reinterpret_cast<__m128i*>(depths), depth16);
    } else {
      const __m128i lanes = LaneMask(bits);
      StoreEight(colours, in_view,
                 _mm_or_si128(_mm_and_si128(lanes, pixels), _mm_andnot_si128(lanes, old)));
      if (s.z_write) {
        StoreEight(depths, in_view,
                   _mm_or_si128(_mm_and_si128(lanes, depth16),
                                _mm_andnot_si128(lanes, row_depth.stored16[k0 / 8])));
      }
    }
    written += static_cast<uint32_t>(__builtin_popcount(bits));
  }
  return written;
}

#else

inline bool HasWideRows() { return false; }

#endif

}  // namespace wz
