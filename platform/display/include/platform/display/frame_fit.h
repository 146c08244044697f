#pragma once

#include <cstdint>

#include "platform/display/rect.h"
#include "platform/display/window_events.h"

namespace wz {

// Where the 800 x 600 frame lands in a window's drawable area of `output_width` x `output_height`
// pixels: as large as fits with its aspect kept, centred, the rest black.
Rect FitFrame(int32_t output_width, int32_t output_height);

// A mouse position in window units (the window being `window_width` x `window_height` of them,
// its drawable `output_width` x `output_height` pixels) as a frame pixel, limited to the frame:
// a pointer over the black border counts as the nearest frame edge.
WindowEvent MouseEventInFrame(WindowEventKind kind, int32_t x, int32_t y, int32_t window_width,
                              int32_t window_height, int32_t output_width, int32_t output_height);

}  // namespace wz
