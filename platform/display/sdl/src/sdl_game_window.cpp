#include "sdl_game_window.h"

#include <poll.h>

#include <algorithm>
#include <cstring>

#include "graphics_probe.h"
#include "platform/display/frame_fit.h"
#include "window_manager.h"

namespace wz {

namespace {

Key KeyFromSdl(SDL_Keycode code) {
  if (code >= SDLK_F1 && code <= SDLK_F12) {
    return static_cast<Key>(static_cast<int>(Key::kF1) + (code - SDLK_F1));
  }
  switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::kEnter;
    case SDLK_ESCAPE: return Key::kEscape;
    case SDLK_BACKSPACE: return Key::kBackspace;
    case SDLK_DELETE: return Key::kDelete;
    case SDLK_TAB: return Key::kTab;
    case SDLK_LEFT: return Key::kLeft;
    case SDLK_RIGHT: return Key::kRight;
    case SDLK_HOME: return Key::kHome;
    case SDLK_END: return Key::kEnd;
    case SDLK_LGUI: return Key::kLeftSystem;
    case SDLK_RGUI: return Key::kRightSystem;
    case SDLK_APPLICATION: return Key::kApplication;
    default: break;
  }
  if (code >= SDLK_a && code <= SDLK_z) return Key::kLetter;
  return Key::kOther;
}

}  // namespace

bool SdlPresenter::Show(const Surface& primary) {
  if (primary.Format() != PixelFormat::kRgb565 || primary.Width() != uint32_t(kClientWidth) ||
      primary.Height() != uint32_t(kClientHeight) || primary.IsLost()) {
    return false;
  }
  // A frame equal to the one on screen is not sent again: an idle screen costs nothing to show.
  const size_t row_bytes = size_t{kClientWidth} * 2;
  shown_.resize(row_bytes * kClientHeight);
  bool changed = !shown_valid_;
  for (int32_t y = 0; y < kClientHeight; ++y) {
    uint8_t* shown_row = shown_.data() + size_t(y) * row_bytes;
    if (std::memcmp(shown_row, primary.Row(uint32_t(y)), row_bytes) != 0) {
      std::memcpy(shown_row, primary.Row(uint32_t(y)), row_bytes);
      changed = true;
    }
  }
  if (!changed) return true;
  if (!ShowChangedFrame(shown_.data(), !window_shown_, picture_lost_)) {
    shown_valid_ = false;
    return false;
  }
  window_shown_ = true;
  shown_valid_ = true;
  picture_lost_ = false;
  return true;
}

bool SdlRendererPresenter::OutputSize(int& width, int& height) const {
  return SDL_GetRendererOutputSize(renderer_, &width, &height) == 0;
}

bool SdlRendererPresenter::ShowChangedFrame(const uint8_t* frame, bool first, bool) {
  // The renderer draws the whole window, black bars included, with every frame.
  if (SDL_UpdateTexture(texture_, nullptr, frame, kClientWidth * 2) != 0) return false;
  if (!DrawFrame()) return false;
  if (first) {
    // Presented once while hidden, the frame has its first and slowest drawing behind it (a
    // renderer may prepare itself on its first frame), so the present right after the window
    // maps puts the picture on the screen with the least delay.
    SDL_RenderPresent(renderer_);
    ShowWindow();
    DrawFrame();
  }
  SDL_RenderPresent(renderer_);
  return true;
}

bool SdlRendererPresenter::DrawFrame() {
  int output_width = 0;
  int output_height = 0;
  SDL_GetRendererOutputSize(renderer_, &output_width, &output_height);
  const Rect fit = FitFrame(output_width, output_height);
  const SDL_Rect target{fit.left, fit.top, int(fit.Width()), int(fit.Height())};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  return SDL_RenderCopy(renderer_, texture_, nullptr, &target) == 0;
}

bool SdlSurfacePresenter::OutputSize(int& width, int& height) const {
  SDL_GetWindowSizeInPixels(Window(), &width, &height);
  return width > 0 && height > 0;
}

bool SdlSurfacePresenter::ShowChangedFrame(const uint8_t* frame, bool first, bool whole_window) {
  if (!first) return DrawAndUpdate(frame, whole_window);
  // Sent once while hidden, the frame is in the window's surface when the window maps; the
  // window is drawn again once it is shown (a full-screen window may have its size by then).
  if (!DrawAndUpdate(frame, true)) return false;
  ShowWindow();
  return DrawAndUpdate(frame, true);
}

bool SdlSurfacePresenter::DrawAndUpdate(const uint8_t* frame, bool whole_window) {
  // The surface is made anew when the window's size changed; asking for it each time is cheap.
  SDL_Surface* surface = SDL_GetWindowSurface(Window());
  if (surface == nullptr || surface->format == nullptr) return false;
  if (!scaler_ || scaler_format_ != surface->format->format) {
    const SDL_PixelFormat& format = *surface->format;
    scaler_ = FrameScaler::ForLayout({format.BytesPerPixel, format.Rmask, format.Gmask,
                                      format.Bmask, format.Amask});
    scaler_format_ = format.format;
    if (!scaler_) return false;
  }
  const bool borders = whole_window || surface != bordered_surface_ ||
                       surface->w != bordered_width_ || surface->h != bordered_height_;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  scaler_->Draw(frame, kClientWidth * 2,
                {static_cast<uint8_t*>(surface->pixels), surface->pitch, surface->w, surface->h},
                borders);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  int result = 0;
  if (borders) {
    result = SDL_UpdateWindowSurface(Window());
  } else {
    const Rect place = FrameScaler::FrameRect(surface->w, surface->h);
    const SDL_Rect changed{place.left, place.top, int(place.Width()), int(place.Height())};
    result = SDL_UpdateWindowSurfaceRects(Window(), &changed, 1);
  }
  if (result != 0) {
    bordered_surface_ = nullptr;
    return false;
  }
  bordered_surface_ = surface;
  bordered_width_ = surface->w;
  bordered_height_ = surface->h;
  return true;
}

Result<std::unique_ptr<SdlGameWindow>> SdlGameWindow::Open(const GameWindowOptions& options) {
  using Opened = Result<std::unique_ptr<SdlGameWindow>>;
  std::unique_ptr<SdlGameWindow> self(new SdlGameWindow(options));
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return Opened::Failure(std::string("cannot start SDL video: ") + SDL_GetError());
  }
  self->video_started_ = true;
  // No sizing border in window mode: the client area is the back buffer, 800 x 600. Full screen
  // covers the desktop at its own size, and the frame is scaled into it. The window is made
  // hidden, and shows with its first frame.
  int x = SDL_WINDOWPOS_CENTERED;
  int y = SDL_WINDOWPOS_CENTERED;
  int width = kClientWidth;
  int height = kClientHeight;
  SDL_Rect desktop{};
  const bool full_screen = !options.windowed;
  if (full_screen && SDL_GetDisplayBounds(0, &desktop) == 0) {
    x = desktop.x;
    y = desktop.y;
    width = desktop.w;
    height = desktop.h;
  }
  self->window_ =
      SDL_CreateWindow(options.caption.c_str(), x, y, width, height, SDL_WINDOW_HIDDEN);
  if (self->window_ == nullptr) {
    return Opened::Failure(std::string("cannot open the game window: ") + SDL_GetError());
  }
  // Full screen is the window manager's to grant. Where no manager runs, nobody would answer the
  // request (SDL would wait for the answer at every showing), and the borderless window over the
  // whole desktop is the full screen itself.
  if (full_screen && HasWindowManager(self->window_)) {
    SDL_SetWindowFullscreen(self->window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else if (full_screen) {
    SDL_SetWindowBordered(self->window_, SDL_FALSE);
  }
  if (const Status presenter = self->OpenPresenter(options.present); !presenter) {
    return Opened::Failure(presenter.Error());
  }
  // The input method's candidate window opens at the chat input line.
  SDL_Rect chat_line{11, 570, 403, 20};
  SDL_SetTextInputRect(&chat_line);
  SDL_StartTextInput();
  return Opened(std::move(self));
}

Status SdlGameWindow::OpenPresenter(PresentPath path) {
  if (path == PresentPath::kAuto) {
    path = GraphicsCardBacksRenderer(window_) ? PresentPath::kRenderer : PresentPath::kWindowSurface;
  }
  if (path == PresentPath::kWindowSurface) {
    // Asked for its surface, SDL would otherwise make a renderer behind it, and with it load the
    // GL driver that this path does without.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_GetWindowSurface(window_) == nullptr) {
      return Status::Failure(std::string("cannot draw into the game window's surface: ") +
                             SDL_GetError());
    }
    presenter_ = std::make_unique<SdlSurfacePresenter>(window_);
    return Status::Success();
  }
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) {
    return Status::Failure(std::string("cannot create a renderer: ") + SDL_GetError());
  }
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                               kClientWidth, kClientHeight);
  if (texture_ == nullptr) {
    return Status::Failure(std::string("cannot create the frame texture: ") + SDL_GetError());
  }
  presenter_ = std::make_unique<SdlRendererPresenter>(window_, renderer_, texture_);
  return Status::Success();
}

SdlGameWindow::~SdlGameWindow() {
  presenter_.reset();
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) {
    SDL_StopTextInput();
    SDL_DestroyWindow(window_);
  }
  if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlGameWindow::PollEvent(WindowEvent& out) {
  if (waited_event_) {
    const SDL_Event waited = *waited_event_;
    waited_event_.reset();
    if (Translate(waited, out)) return true;
  }
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (Translate(event, out)) return true;
  }
  return false;
}

void SdlGameWindow::WaitForEvents(uint32_t timeout_ms, int wake_fd) {
  if (waited_event_) return;
  // SDL sleeps on its own events only, so the wait goes in short slices that also look at the
  // descriptor; a slice costs a wake-up, not a spin.
  constexpr uint32_t kSliceMs = 10;
  const Uint32 start = SDL_GetTicks();
  for (;;) {
    pollfd waiting{wake_fd, POLLIN, 0};
    if (wake_fd >= 0 && ::poll(&waiting, 1, 0) > 0) return;
    const Uint32 elapsed = SDL_GetTicks() - start;
    if (elapsed >= timeout_ms) return;
    const Uint32 slice = std::min<Uint32>(timeout_ms - elapsed, kSliceMs);
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(slice)) != 0) {
      waited_event_ = event;
      return;
    }
  }
}

bool SdlGameWindow::Translate(const SDL_Event& event, WindowEvent& out) const {
  switch (event.type) {
    case SDL_QUIT:
      out = WindowEvent{};
      out.kind = WindowEventKind::kClose;
      return true;
    case SDL_MOUSEMOTION:
      out = FrameMouseEvent(WindowEventKind::kMouseMove, event.motion.x, event.motion.y);
      return true;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return false;
      out = FrameMouseEvent(WindowEventKind::kLeftButtonDown, event.button.x, event.button.y);
      return true;
    case SDL_KEYDOWN: {
      out = WindowEvent{};
      out.kind = WindowEventKind::kKeyDown;
      out.key = KeyFromSdl(event.key.keysym.sym);
      if (out.key == Key::kLetter) out.letter = char('A' + (event.key.keysym.sym - SDLK_a));
      out.alt = (event.key.keysym.mod & KMOD_ALT) != 0;
      return true;
    }
    case SDL_TEXTINPUT:
      // Alt with a key is a shortcut (Alt+O), never typing.
      if ((SDL_GetModState() & KMOD_LALT) != 0) return false;
      out = WindowEvent{};
      out.kind = WindowEventKind::kTextInput;
      out.text = event.text.text;
      return true;
    case SDL_TEXTEDITING:
      out = WindowEvent{};
      out.kind = WindowEventKind::kTextEditing;
      out.text = event.edit.text;
      return true;
    case SDL_WINDOWEVENT:
      out = WindowEvent{};
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: out.kind = WindowEventKind::kClose; return true;
        case SDL_WINDOWEVENT_MINIMIZED: out.kind = WindowEventKind::kMinimised; return true;
        case SDL_WINDOWEVENT_RESTORED: out.kind = WindowEventKind::kRestored; return true;
        case SDL_WINDOWEVENT_EXPOSED:
          presenter_->ShowNextFrameAgain();
          out.kind = WindowEventKind::kExposed;
          return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          presenter_->ShowNextFrameAgain();
          return false;
        case SDL_WINDOWEVENT_MOVED:
          out.kind = WindowEventKind::kMoved;
          out.x = event.window.data1;
          out.y = event.window.data2;
          return true;
        default: return false;
      }
    default:
      return false;
  }
}

WindowEvent SdlGameWindow::FrameMouseEvent(WindowEventKind kind, int32_t x, int32_t y) const {
  int window_width = 0;
  int window_height = 0;
  SDL_GetWindowSize(window_, &window_width, &window_height);
  int output_width = 0;
  int output_height = 0;
  if (!presenter_->OutputSize(output_width, output_height)) {
    output_width = window_width;
    output_height = window_height;
  }
  return MouseEventInFrame(kind, x, y, window_width, window_height, output_width, output_height);
}

Rect SdlGameWindow::ClientAreaOnScreen() const {
  int x = 0;
  int y = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  return {x, y, x + kClientWidth, y + kClientHeight};
}

uint32_t SdlGameWindow::DesktopBitsPerPixel() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) != 0) return 0;
  return SDL_BITSPERPIXEL(mode.format);
}

void SdlGameWindow::SetSystemCursorVisible(bool visible) {
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool SdlGameWindow::SystemCursorVisible() const { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }

void SdlGameWindow::Minimise() { SDL_MinimizeWindow(window_); }

}  // namespace wz
