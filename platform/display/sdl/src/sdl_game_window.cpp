#include "sdl_game_window.h"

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
  if (SDL_UpdateTexture(texture_, nullptr, primary.Row(0), int(primary.Pitch())) != 0) return false;
  SDL_RenderClear(renderer_);
  if (SDL_RenderCopy(renderer_, texture_, nullptr, nullptr) != 0) return false;
  SDL_RenderPresent(renderer_);
  return true;
}

std::unique_ptr<SdlGameWindow> SdlGameWindow::Open(const GameWindowOptions& options,
                                                   std::string& error) {
  std::unique_ptr<SdlGameWindow> self(new SdlGameWindow(options));
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start SDL video: ") + SDL_GetError();
    return nullptr;
  }
  self->video_started_ = true;
  // No sizing border in window mode: the client area is the back buffer, 800 x 600.
  const Uint32 flags = options.windowed ? SDL_WINDOW_SHOWN : SDL_WINDOW_FULLSCREEN_DESKTOP;
  self->window_ = SDL_CreateWindow(options.caption.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, kClientWidth, kClientHeight, flags);
  if (self->window_ == nullptr) {
    error = std::string("cannot open the game window: ") + SDL_GetError();
    return nullptr;
  }
  self->renderer_ = SDL_CreateRenderer(self->window_, -1, 0);
  if (self->renderer_ == nullptr) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return nullptr;
  }
  // Full screen shows the frame scaled; the logical size keeps mouse positions in frame pixels.
  SDL_RenderSetLogicalSize(self->renderer_, kClientWidth, kClientHeight);
  self->texture_ = SDL_CreateTexture(self->renderer_, SDL_PIXELFORMAT_RGB565,
                                     SDL_TEXTUREACCESS_STREAMING, kClientWidth, kClientHeight);
  if (self->texture_ == nullptr) {
    error = std::string("cannot create the frame texture: ") + SDL_GetError();
    return nullptr;
  }
  self->presenter_ = std::make_unique<SdlPresenter>(self->renderer_, self->texture_);
  // The input method's candidate window opens at the chat input line.
  SDL_Rect chat_line{11, 570, 403, 20};
  SDL_SetTextInputRect(&chat_line);
  SDL_StartTextInput();
  return self;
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
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (Translate(event, out)) return true;
  }
  return false;
}

bool SdlGameWindow::Translate(const SDL_Event& event, WindowEvent& out) const {
  switch (event.type) {
    case SDL_QUIT:
      out = WindowEvent{};
      out.kind = WindowEventKind::kClose;
      return true;
    case SDL_MOUSEMOTION:
      out = MouseEvent(WindowEventKind::kMouseMove, event.motion.x, event.motion.y);
      return true;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return false;
      out = MouseEvent(WindowEventKind::kLeftButtonDown, event.button.x, event.button.y);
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
        case SDL_WINDOWEVENT_EXPOSED: out.kind = WindowEventKind::kExposed; return true;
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
