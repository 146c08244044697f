#pragma once

#include <cstdint>

namespace wz {

// 4 x 4 ordered dither added before colours are cut to 5 or 6 bits, 0..15: pixel (x, y) takes
// kBayer[y & 3][x & 3].
inline constexpr uint8_t kBayer[4][4] = {
    {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

}  // namespace wz
