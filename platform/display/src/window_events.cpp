#include "platform/display/window_events.h"

#include <algorithm>

namespace wz {

WindowEvent MouseEvent(WindowEventKind kind, int64_t x, int64_t y) {
  WindowEvent event;
  event.kind = kind;
  event.x = static_cast<int32_t>(std::clamp<int64_t>(x, 0, kClientWidth - 1));
  event.y = static_cast<int32_t>(std::clamp<int64_t>(y, 0, kClientHeight - 1));
  return event;
}

}  // namespace wz
