#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wz {

// The three edge functions of a triangle over one block, where every value the block takes fits
// 32 bits: E(first pixel) and the steps per column and per row. A pixel is covered where no edge
// is negative.
struct BlockEdges32 {
  int32_t at_first[3];
  int32_t step_x[3];
  int32_t step_y[3];
};

#if defined(__SSE2__)

inline constexpr bool kVectorCoverageBuilt = true;

// Coverage masks of `rows` rows of `columns` (1..8) pixels, eight columns at a time with SSE2; the
// same masks as testing each pixel's edge values in turn.
inline void VectorCoverageMasks(const BlockEdges32& e, int32_t columns, int32_t rows,
                                uint8_t* masks) {
  __m128i low[3], high[3], down[3];
  for (int i = 0; i < 3; ++i) {
    const uint32_t first = static_cast<uint32_t>(e.at_first[i]);
    const uint32_t step = static_cast<uint32_t>(e.step_x[i]);
    auto at = [&](uint32_t k) { return static_cast<int32_t>(first + k * step); };
    low[i] = _mm_setr_epi32(at(0), at(1), at(2), at(3));
    high[i] = _mm_setr_epi32(at(4), at(5), at(6), at(7));
    down[i] = _mm_set1_epi32(e.step_y[i]);
  }
  const uint32_t full = (1u << columns) - 1u;
  for (int32_t r = 0; r < rows; ++r) {
    // A lane's sign bit is set where any edge is negative.
    const __m128i any_low = _mm_or_si128(_mm_or_si128(low[0], low[1]), low[2]);
    const __m128i any_high = _mm_or_si128(_mm_or_si128(high[0], high[1]), high[2]);
    const uint32_t outside = static_cast<uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(any_low))) |
                             (static_cast<uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(any_high))) << 4);
    masks[r] = static_cast<uint8_t>(~outside & full);
    for (int i = 0; i < 3; ++i) {
      low[i] = _mm_add_epi32(low[i], down[i]);
      high[i] = _mm_add_epi32(high[i], down[i]);
    }
  }
}

#else

inline constexpr bool kVectorCoverageBuilt = false;

inline void VectorCoverageMasks(const BlockEdges32&, int32_t, int32_t, uint8_t*) {}

#endif

}  // namespace wz
