#include "platform/display/frame_fit.h"

namespace wz {

Rect FitFrame(int32_t output_width, int32_t output_height) {
  if (output_width <= 0 || output_height <= 0) return {0, 0, kClientWidth, kClientHeight};
  const int64_t width = output_width;
  const int64_t height = output_height;
  // The wider of the two limits is cut to the frame's aspect.
  int64_t fit_width = width;
  int64_t fit_height = width * kClientHeight / kClientWidth;
  if (fit_height > height) {
    fit_height = height;
    fit_width = height * kClientWidth / kClientHeight;
  }
  const int64_t left = (width - fit_width) / 2;
  const int64_t top = (height - fit_height) / 2;
  return {static_cast<int32_t>(left), static_cast<int32_t>(top),
          static_cast<int32_t>(left + fit_width), static_cast<int32_t>(top + fit_height)};
}

WindowEvent MouseEventInFrame(WindowEventKind kind, int32_t x, int32_t y, int32_t window_width,
                              int32_t window_height, int32_t output_width, int32_t output_height) {
  if (window_width <= 0 || window_height <= 0) return MouseEvent(kind, x, y);
  // Window units to drawable pixels (they differ on high-density screens), then into the frame.
  const int64_t pixel_x = int64_t{x} * output_width / window_width;
  const int64_t pixel_y = int64_t{y} * output_height / window_height;
  const Rect frame = FitFrame(output_width, output_height);
  if (frame.Width() <= 0 || frame.Height() <= 0) return MouseEvent(kind, x, y);
  const int64_t frame_x = (pixel_x - frame.left) * kClientWidth / frame.Width();
  const int64_t frame_y = (pixel_y - frame.top) * kClientHeight / frame.Height();
  // Positions left of or above the frame round toward it, never into the far side.
  return MouseEvent(kind, pixel_x < frame.left ? -1 : frame_x, pixel_y < frame.top ? -1 : frame_y);
}

}  // namespace wz
