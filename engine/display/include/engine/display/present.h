#pragma once

#include <cstdint>
#include <string_view>

#include "engine/display/display_device.h"

namespace wz {

// What the game shell knows at present time.
struct PresentConditions {
  bool window_active = true;   // not minimised
  bool display_ready = true;   // the display objects exist
  bool loading_screen = false; // start-up or hole loading: the loading picture covers everything
  Cursor cursor;
};

// Shows the finished frame when the window is active and the display ready; a lost surface leads
// to one restore pass. Always 0: a failed present is retried by the next frame.
int32_t PresentFrame(DisplayDevice& display, const PresentConditions& conditions);

// Copies the back buffer onto the primary around the cursor and composes the cursor on top, then
// the window shows the primary. The result of the last copy, or the first failure.
int32_t PresentBackBuffer(DisplayDevice& display, const PresentConditions& conditions);

// The Japanese variant: the chat input box's rectangle is left to the box, which is painted there
// when it changed or after the loading picture covered it.
int32_t PresentAroundEditBox(DisplayDevice& display, const PresentConditions& conditions);

// Gives the chat input box its text (system code page) and caret (byte offset).
void SetChatEditBox(DisplayDevice& display, std::string_view text, size_t caret);

}  // namespace wz
