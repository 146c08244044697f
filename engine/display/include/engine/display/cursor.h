#pragma once

#include <cstdint>

#include "platform/base/clock.h"

namespace wz {

inline constexpr int kCursorPictureCount = 3;

// The software mouse cursor: where it is and which of its pictures it shows. The game moves and
// animates it; the present composes it over the frame, never into the back buffer.
struct Cursor {
  uint16_t x = 0;  // top-left pixel
  uint16_t y = 0;
  int32_t frame = 0;    // the picture shown, 0..2
  int32_t visible = 0;
  TimeStamp timer = 0;  // when the frame last changed
};

}  // namespace wz
