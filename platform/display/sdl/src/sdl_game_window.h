#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/result.h"
#include "platform/display/frame_scaler.h"
#include "platform/display/game_window.h"

namespace wz {

// Shows the 565 primary in the window, scaled to it with its aspect kept. A frame equal to the
// one shown last is not shown again. The window is hidden until its first frame: that frame is
// the first thing the player sees of it.
class SdlPresenter : public Presenter {
 public:
  explicit SdlPresenter(SDL_Window* window) : window_(window) {}
  // The window lost its picture: the next frame is shown, the whole window drawn, even when the
  // frame did not change.
  void ShowNextFrameAgain() {
    shown_valid_ = false;
    picture_lost_ = true;
  }
  // The window's drawable size in pixels, false when it cannot be read.
  virtual bool OutputSize(int& width, int& height) const = 0;

 protected:
  bool Show(const Surface& primary) final;
  // Brings the changed frame (600 rows of 800 pixels, 1600 bytes apart) to the hidden or shown
  // window; `first` is the frame with which the window shows; with `whole_window` the window
  // lost its picture and everything of it is drawn again.
  virtual bool ShowChangedFrame(const uint8_t* frame, bool first, bool whole_window) = 0;
  // Shows the hidden window.
  void ShowWindow() { SDL_ShowWindow(window_); }
  SDL_Window* Window() const { return window_; }

 private:
  SDL_Window* window_;
  std::vector<uint8_t> shown_;
  bool shown_valid_ = false;
  bool picture_lost_ = false;
  bool window_shown_ = false;
};

// Uploads the frame into a streaming texture and lets SDL's renderer scale it: on a machine with
// a graphics card, the card does the scaling.
class SdlRendererPresenter final : public SdlPresenter {
 public:
  SdlRendererPresenter(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture)
      : SdlPresenter(window), renderer_(renderer), texture_(texture) {}
  bool OutputSize(int& width, int& height) const override;

 protected:
  bool ShowChangedFrame(const uint8_t* frame, bool first, bool whole_window) override;

 private:
  // Draws the uploaded frame into the renderer's buffer: black, and the frame fitted into it.
  bool DrawFrame();

  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
};

// Writes the frame, scaled on the CPU, straight into the window's own surface: no graphics driver
// is loaded, and only the frame's place is sent to the screen once the black bars are there.
class SdlSurfacePresenter final : public SdlPresenter {
 public:
  explicit SdlSurfacePresenter(SDL_Window* window) : SdlPresenter(window) {}
  bool OutputSize(int& width, int& height) const override;

 protected:
  bool ShowChangedFrame(const uint8_t* frame, bool first, bool whole_window) override;

 private:
  // Draws the frame into the window's current surface and sends it to the screen, the black bars
  // too when the surface is new or `whole_window` asks for them.
  bool DrawAndUpdate(const uint8_t* frame, bool whole_window);

  std::optional<FrameScaler> scaler_;
  uint32_t scaler_format_ = 0;
  // The surface whose black bars are drawn; another one (a new size) needs them again.
  SDL_Surface* bordered_surface_ = nullptr;
  int bordered_width_ = 0;
  int bordered_height_ = 0;
};

class SdlGameWindow final : public GameWindow {
 public:
  // A failure when SDL cannot make the window or bring frames to it the way the options ask.
  static Result<std::unique_ptr<SdlGameWindow>> Open(const GameWindowOptions& options);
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
  // Makes the presenter of the path; a failure when the path cannot be had.
  Status OpenPresenter(PresentPath path);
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
