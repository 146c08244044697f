#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/game_window.h"

namespace wz {

// Uploads the 565 primary into a streaming texture and shows it scaled to the window, with its
// aspect kept. A frame equal to the one shown last is not shown again. The window is hidden until
// its first frame: that frame is the first thing the player sees of it.
class SdlPresenter final : public Presenter {
 public:
  SdlPresenter(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture)
      : window_(window), renderer_(renderer), texture_(texture) {}
  // The window lost its picture: the next frame is shown even when it did not change.
  void ShowNextFrameAgain() { shown_valid_ = false; }

 protected:
  bool Show(const Surface& primary) override;

 private:
  // Draws the uploaded frame into the renderer's buffer: black, and the frame fitted into it.
  bool DrawFrame();
  // Shows the hidden window with the frame drawn into the buffer.
  void ShowWindowWithFrame();

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
  std::vector<uint8_t> shown_;
  bool shown_valid_ = false;
  bool window_shown_ = false;
};

class SdlGameWindow final : public GameWindow {
 public:
  // Null and a message in `error` when SDL cannot make the window, renderer or texture.
  static std::unique_ptr<SdlGameWindow> Open(const GameWindowOptions& options, std::string& error);
  ~SdlGameWindow() override;
  SdlGameWindow(const SdlGameWindow&) = delete;
  SdlGameWindow& operator=(const SdlGameWindow&) = delete;

  bool PollEvent(WindowEvent& out) override;
  void WaitForEvents(uint32_t timeout_ms, int wake_fd) override;
  Presenter& GetPresenter() override { return *presenter_; }
  Rect ClientAreaOnScreen() const override;
  uint32_t DesktopBitsPerPixel() const override;
  void SetSystemCursorVisible(bool visible) override;
  bool SystemCursorVisible() const override;
  void Minimise() override;
  bool IsWindowed() const override { return options_.windowed; }

 private:
  explicit SdlGameWindow(GameWindowOptions options) : options_(std::move(options)) {}
  bool Translate(const SDL_Event& event, WindowEvent& out) const;
  // A mouse position of the window as a frame pixel.
  WindowEvent FrameMouseEvent(WindowEventKind kind, int32_t x, int32_t y) const;

  GameWindowOptions options_;
  bool video_started_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::unique_ptr<SdlPresenter> presenter_;
  // An event taken while waiting, handed out by the next PollEvent.
  std::optional<SDL_Event> waited_event_;
};

}  // namespace wz
