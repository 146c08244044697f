#pragma once

#include <cstdint>

#include "game/shell/game_instance.h"
#include "platform/base/clock.h"

namespace wz::game {

// Frames of moving screens (the gauge, the flight, the club menu opening) come at most this often:
// more would show nothing a screen can.
inline constexpr uint32_t kMovingFrameMs = 16;
// A still screen (aiming, waiting, a pause) still runs a frame this often, so every timer of the
// frame flow fires within this much of its time; the cursor's animation comes on its own time.
inline constexpr uint32_t kStillFrameMs = 40;

// How long the event loop may wait for input or a message before it runs the next frame, the last
// one having started at `frame_start`. 0 while there is work waiting (loading, a game message the
// frame will take).
uint32_t FrameWaitMs(const GameInstance& instance, TimeStamp frame_start, TimeStamp now);

}  // namespace wz::game
