#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "tools/kit/canvas.h"

namespace wz::tools {

// The lobby client's pictures are 24-bit Windows bitmaps (BITMAPFILEHEADER, BITMAPINFOHEADER,
// bottom-up rows padded to four bytes). Pixels with alpha below half become `key`, the colour the
// client draws as transparent; the others are composited over `matte`.
inline constexpr Rgba kClientKey = {255, 0, 255, 255};
std::vector<uint8_t> WriteBmp24(const Canvas& canvas, Rgba key = kClientKey,
                                Rgba matte = {19, 28, 70, 255});

// A picture of that form, with the `key` pixels transparent; empty when the bytes are not a 24-bit
// uncompressed bitmap whole.
std::optional<Canvas> ReadBmp24(std::span<const uint8_t> bytes, Rgba key = kClientKey);

}  // namespace wz::tools
