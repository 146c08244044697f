#pragma once

#include <cstdint>

#include "pipeline_types.h"

namespace wz {

// A triangle cut by six planes has at most nine corners.
inline constexpr int kMaxClippedVertices = 9;

// Cuts triangle a, b, c by the clip planes named in `planes` (out-code bits) in homogeneous
// space, interpolating every attribute. Returns the number of corners of the convex polygon left
// in `out` (0 when nothing is left).
int ClipTriangle(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, uint8_t planes,
                 ClipVertex* out);

}  // namespace wz
