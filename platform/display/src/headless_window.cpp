#include "platform/display/game_window.h"

#include <poll.h>

namespace wz {

HeadlessWindow::HeadlessWindow(GameWindowOptions options, uint32_t desktop_bits_per_pixel)
    : options_(std::move(options)), desktop_bits_per_pixel_(desktop_bits_per_pixel) {}

void HeadlessWindow::PushEvent(WindowEvent event) {
  if (event.kind == WindowEventKind::kMouseMove ||
      event.kind == WindowEventKind::kLeftButtonDown) {
    event = MouseEvent(event.kind, event.x, event.y);
  }
  events_.push_back(std::move(event));
}

bool HeadlessWindow::PollEvent(WindowEvent& out) {
  if (events_.empty()) return false;
  out = std::move(events_.front());
  events_.pop_front();
  return true;
}

void HeadlessWindow::WaitForEvents(uint32_t timeout_ms, int wake_fd) {
  if (!events_.empty() || timeout_ms == 0) return;
  pollfd waiting{wake_fd, POLLIN, 0};
  ::poll(&waiting, wake_fd >= 0 ? 1 : 0, static_cast<int>(timeout_ms));
}

void HeadlessWindow::Minimise() {
  WindowEvent event;
  event.kind = WindowEventKind::kMinimised;
  events_.push_back(event);
}

}  // namespace wz
