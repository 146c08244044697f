#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/display/display_backend.h"
#include "platform/display/presenter.h"
#include "platform/display/rect.h"
#include "platform/display/window_events.h"

namespace wz {

struct GameWindowOptions {
  std::string caption = "Tarvel";  // the game window's caption, by which the client finds it
  // A captioned, centred window without sizing border; else desktop full screen.
  bool windowed = false;
  // How the frames reach the window (SDL backend only).
  PresentPath present = PresentPath::kAuto;
};

// The game's window: its events, its presenter and the little the display asks of the desktop.
class GameWindow {
 public:
  virtual ~GameWindow() = default;

  // Takes the next pending event; false when there is none.
  virtual bool PollEvent(WindowEvent& out) = 0;
  // Sleeps until an event is pending, `wake_fd` (a descriptor, or -1 for none) is readable, or
  // `timeout_ms` has passed, whichever comes first.
  virtual void WaitForEvents(uint32_t timeout_ms, int wake_fd) = 0;
  virtual Presenter& GetPresenter() = 0;
  // The client area in desktop coordinates.
  virtual Rect ClientAreaOnScreen() const = 0;
  virtual uint32_t DesktopBitsPerPixel() const = 0;
  virtual void SetSystemCursorVisible(bool visible) = 0;
  virtual bool SystemCursorVisible() const = 0;
  virtual void Minimise() = 0;
  virtual bool IsWindowed() const = 0;
};

// A window with no screen: events are whatever the program or test pushes, frames are presented
// headless (and written as PNG on request).
class HeadlessWindow final : public GameWindow {
 public:
  explicit HeadlessWindow(GameWindowOptions options, uint32_t desktop_bits_per_pixel = 32);

  void PushEvent(WindowEvent event);

  bool PollEvent(WindowEvent& out) override;
  void WaitForEvents(uint32_t timeout_ms, int wake_fd) override;
  Presenter& GetPresenter() override { return presenter_; }
  Rect ClientAreaOnScreen() const override { return client_area_; }
  uint32_t DesktopBitsPerPixel() const override { return desktop_bits_per_pixel_; }
  void SetSystemCursorVisible(bool visible) override { system_cursor_visible_ = visible; }
  bool SystemCursorVisible() const override { return system_cursor_visible_; }
  void Minimise() override;
  bool IsWindowed() const override { return options_.windowed; }
  const std::string& Caption() const { return options_.caption; }

 private:
  GameWindowOptions options_;
  uint32_t desktop_bits_per_pixel_;
  Rect client_area_{0, 0, kClientWidth, kClientHeight};
  bool system_cursor_visible_ = true;
  std::deque<WindowEvent> events_;
  HeadlessPresenter presenter_;
};

}  // namespace wz
