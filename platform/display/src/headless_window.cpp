#include "platform/display/game_window.h"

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

void HeadlessWindow::Minimise() {
  WindowEvent event;
  event.kind = WindowEventKind::kMinimised;
  events_.push_back(event);
}

}  // namespace wz
