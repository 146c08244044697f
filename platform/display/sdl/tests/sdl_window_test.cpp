#include <gtest/gtest.h>
#include <SDL.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/display/frame_fit.h"
#include "platform/display/open_game_window.h"

namespace wz {
namespace {

// The one SDL window the test opened.
SDL_Window* OpenedSdlWindow() {
  SDL_Window* sdl_window = nullptr;
  for (Uint32 id = 1; sdl_window == nullptr && id < 16; ++id) sdl_window = SDL_GetWindowFromID(id);
  return sdl_window;
}

// Both ways of bringing frames to the window: its own surface, and SDL's renderer.
constexpr PresentPath kPaths[] = {PresentPath::kWindowSurface, PresentPath::kRenderer};
const char* Name(PresentPath path) {
  return path == PresentPath::kWindowSurface ? "window surface" : "renderer";
}

// Runs the real SDL backend on SDL's dummy video driver: window, each present path, and present.
TEST(SdlWindowTest, OpensOnTheDummyDriverAndPresentsTheFrame) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  for (const PresentPath path : {PresentPath::kAuto, kPaths[0], kPaths[1]}) {
    SCOPED_TRACE(path == PresentPath::kAuto ? "as fits the machine" : Name(path));
    auto opened = OpenGameWindow({"Tarvel", true, path}, DisplayBackend::kSdl);
    ASSERT_TRUE(opened) << opened.Error();
    std::unique_ptr<GameWindow> window = std::move(opened.Value());
    EXPECT_TRUE(window->IsWindowed());
    EXPECT_EQ(window->ClientAreaOnScreen().Width(), 800);
    EXPECT_GT(window->DesktopBitsPerPixel(), 8u);
    auto primary = Surface::Create(800, 600, PixelFormat::kRgb565);
    EXPECT_TRUE(window->GetPresenter().Present(*primary));
    auto wrong = Surface::Create(800, 600, PixelFormat::kArgb8888);
    EXPECT_FALSE(window->GetPresenter().Present(*wrong));
    // No graphics card backs the dummy driver: left to choose, the window does without a renderer.
    const bool has_renderer = SDL_GetRenderer(OpenedSdlWindow()) != nullptr;
    EXPECT_EQ(has_renderer, path == PresentPath::kRenderer);
  }
}

// The window's own surface holds the frame's pixels, scaled in full screen.
TEST(SdlWindowTest, TheWindowSurfaceShowsTheFrame) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  for (const bool windowed : {true, false}) {
    SCOPED_TRACE(windowed ? "window" : "full screen");
    auto opened = OpenGameWindow({"Tarvel", windowed, PresentPath::kWindowSurface},
                                 DisplayBackend::kSdl);
    ASSERT_TRUE(opened) << opened.Error();
    std::unique_ptr<GameWindow> window = std::move(opened.Value());
    auto primary = Surface::Create(800, 600, PixelFormat::kRgb565);
    const Rect top_left{0, 0, 1, 1};
    const Rect bottom_right{799, 599, 800, 600};
    primary->Fill(&top_left, 0xF800);      // red
    primary->Fill(&bottom_right, 0x001F);  // blue
    ASSERT_TRUE(window->GetPresenter().Present(*primary));
    SDL_Window* sdl_window = OpenedSdlWindow();
    ASSERT_NE(sdl_window, nullptr);
    SDL_Surface* shown = SDL_GetWindowSurface(sdl_window);
    ASSERT_NE(shown, nullptr);
    const Rect place = FitFrame(shown->w, shown->h);
    auto colour = [&](int32_t x, int32_t y) {
      Uint32 pixel = 0;
      std::memcpy(&pixel,
                  static_cast<uint8_t*>(shown->pixels) + size_t(y) * shown->pitch +
                      size_t(x) * shown->format->BytesPerPixel,
                  shown->format->BytesPerPixel);
      Uint8 r = 0, g = 0, b = 0;
      SDL_GetRGB(pixel, shown->format, &r, &g, &b);
      return std::array<int, 3>{r, g, b};
    };
    EXPECT_EQ(colour(place.left, place.top), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(colour(place.right - 1, place.bottom - 1), (std::array<int, 3>{0, 0, 255}));
    // Full screen on the dummy driver's 1024 x 768 desktop: the frame is scaled to it.
    EXPECT_EQ(place.Width(), windowed ? 800 : shown->w);
  }
}

// A window that lost its picture (exposed) gets the frame again, although the frame is unchanged.
TEST(SdlWindowTest, AnExposedWindowSurfaceIsDrawnAgain) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  auto opened = OpenGameWindow({"Tarvel", true, PresentPath::kWindowSurface},
                               DisplayBackend::kSdl);
  ASSERT_TRUE(opened) << opened.Error();
  std::unique_ptr<GameWindow> window = std::move(opened.Value());
  auto primary = Surface::Create(800, 600, PixelFormat::kRgb565);
  primary->Fill(nullptr, 0xFFFF);
  ASSERT_TRUE(window->GetPresenter().Present(*primary));
  SDL_Window* sdl_window = OpenedSdlWindow();
  ASSERT_NE(sdl_window, nullptr);
  SDL_Surface* shown = SDL_GetWindowSurface(sdl_window);
  ASSERT_NE(shown, nullptr);
  auto top_left = [&] {
    Uint32 pixel = 0;
    std::memcpy(&pixel, shown->pixels, shown->format->BytesPerPixel);
    return pixel;
  };
  const Uint32 white = top_left();
  std::memset(shown->pixels, 0, size_t(shown->pitch) * size_t(shown->h));
  ASSERT_TRUE(window->GetPresenter().Present(*primary));
  EXPECT_NE(top_left(), white) << "an unchanged frame is not drawn again";
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(sdl_window);
  e.window.event = SDL_WINDOWEVENT_EXPOSED;
  SDL_PushEvent(&e);
  for (WindowEvent event; window->PollEvent(event);) {
  }
  ASSERT_TRUE(window->GetPresenter().Present(*primary));
  EXPECT_EQ(top_left(), white);
}

TEST(SdlWindowTest, SdlEventsBecomeWindowEvents) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  auto opened = OpenGameWindow({"Tarvel", true}, DisplayBackend::kSdl);
  ASSERT_TRUE(opened) << opened.Error();
  std::unique_ptr<GameWindow> window = std::move(opened.Value());
  WindowEvent drained;
  while (window->PollEvent(drained)) {
  }

  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 950;
  e.motion.y = 20;
  SDL_PushEvent(&e);
  e = {};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_RIGHT;
  SDL_PushEvent(&e);  // not a message of the game: dropped
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 12;
  e.button.y = 700;
  SDL_PushEvent(&e);
  e = {};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_o;
  e.key.keysym.mod = KMOD_LALT;
  SDL_PushEvent(&e);
  e.key.keysym.sym = SDLK_F11;
  e.key.keysym.mod = 0;
  SDL_PushEvent(&e);
  e = {};
  e.type = SDL_TEXTINPUT;
  std::snprintf(e.text.text, sizeof e.text.text, "%s", "\xEA\xB0\x80");  // U+AC00
  SDL_PushEvent(&e);
  e = {};
  e.type = SDL_TEXTEDITING;
  std::snprintf(e.edit.text, sizeof e.edit.text, "%s", "\xE3\x85\x8E");  // U+314E
  SDL_PushEvent(&e);
  e = {};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_MINIMIZED;
  SDL_PushEvent(&e);
  e = {};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);

  std::vector<WindowEvent> events;
  for (WindowEvent event; window->PollEvent(event);) events.push_back(event);
  ASSERT_EQ(events.size(), 8u);
  EXPECT_EQ(events[0].kind, WindowEventKind::kMouseMove);
  EXPECT_EQ(events[0].x, 799);
  EXPECT_EQ(events[0].y, 20);
  EXPECT_EQ(events[1].kind, WindowEventKind::kLeftButtonDown);
  EXPECT_EQ(events[1].x, 12);
  EXPECT_EQ(events[1].y, 599);
  EXPECT_EQ(events[2].key, Key::kLetter);
  EXPECT_EQ(events[2].letter, 'O');
  EXPECT_TRUE(events[2].alt);
  EXPECT_EQ(events[3].key, Key::kF11);
  EXPECT_FALSE(events[3].alt);
  EXPECT_EQ(events[4].kind, WindowEventKind::kTextInput);
  EXPECT_EQ(events[4].text, "\xEA\xB0\x80");  // UTF-8: the chat line keeps its code page
  EXPECT_EQ(events[5].kind, WindowEventKind::kTextEditing);
  EXPECT_EQ(events[5].text, "\xE3\x85\x8E");
  EXPECT_EQ(events[6].kind, WindowEventKind::kMinimised);
  EXPECT_EQ(events[7].kind, WindowEventKind::kClose);
}

// The player never sees the window without a picture: it stays hidden until its first frame.
TEST(SdlWindowTest, TheWindowShowsWithItsFirstFrame) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  for (const auto& [windowed, path] : {std::pair{true, kPaths[0]}, std::pair{false, kPaths[0]},
                                       std::pair{true, kPaths[1]}, std::pair{false, kPaths[1]}}) {
    SCOPED_TRACE(Name(path));
    auto opened = OpenGameWindow({"Tarvel", windowed, path}, DisplayBackend::kSdl);
    ASSERT_TRUE(opened) << opened.Error();
    std::unique_ptr<GameWindow> window = std::move(opened.Value());
    SDL_Window* sdl_window = OpenedSdlWindow();
    ASSERT_NE(sdl_window, nullptr);
    EXPECT_NE(SDL_GetWindowFlags(sdl_window) & SDL_WINDOW_HIDDEN, 0u) << windowed;
    auto wrong = Surface::Create(800, 600, PixelFormat::kArgb8888);
    EXPECT_FALSE(window->GetPresenter().Present(*wrong));
    EXPECT_NE(SDL_GetWindowFlags(sdl_window) & SDL_WINDOW_HIDDEN, 0u) << "no frame, no window";
    auto primary = Surface::Create(800, 600, PixelFormat::kRgb565);
    EXPECT_TRUE(window->GetPresenter().Present(*primary));
    EXPECT_NE(SDL_GetWindowFlags(sdl_window) & SDL_WINDOW_SHOWN, 0u) << windowed;
  }
}

// Full screen on a desktop of another size than the frame (SDL's dummy and offscreen drivers both
// have a 1024 x 768 desktop; the dummy one needs no EGL): the pointer's window positions arrive as
// frame pixels, clamped to the frame.
class SdlPathTest : public ::testing::TestWithParam<PresentPath> {};

TEST_P(SdlPathTest, FullScreenMousePositionsAreFramePixels) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  auto opened = OpenGameWindow({"Tarvel", false, GetParam()}, DisplayBackend::kSdl);
  if (!opened) GTEST_SKIP() << "no offscreen video here: " << opened.Error();
  std::unique_ptr<GameWindow> window = std::move(opened.Value());
  SDL_Window* sdl_window = OpenedSdlWindow();
  ASSERT_NE(sdl_window, nullptr);
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(sdl_window, &width, &height);
  ASSERT_NE(width, 800) << "the test needs a desktop of another size";
  WindowEvent drained;
  while (window->PollEvent(drained)) {
  }

  struct Case {
    int x, y;
    int32_t frame_x, frame_y;
  };
  const std::vector<Case> cases = {
      {width / 2, height / 2, 400, 300},
      {width - 1, 0, 799, 0},  // the close button's corner can be reached
      {0, height - 1, 0, 599},
      {width / 2, height * 7 / 8, 400, 525},
      {width + 300, -40, 799, 0},
  };
  for (const Case& c : cases) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(sdl_window);
    e.motion.x = c.x;
    e.motion.y = c.y;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = SDL_GetWindowID(sdl_window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = c.x;
    e.button.y = c.y;
    SDL_PushEvent(&e);
  }
  std::vector<WindowEvent> events;
  for (WindowEvent event; window->PollEvent(event);) {
    if (event.kind == WindowEventKind::kMouseMove ||
        event.kind == WindowEventKind::kLeftButtonDown) {
      events.push_back(event);
    }
  }
  ASSERT_EQ(events.size(), cases.size() * 2);
  for (size_t i = 0; i < cases.size(); ++i) {
    for (const WindowEvent& event : {events[2 * i], events[2 * i + 1]}) {
      EXPECT_EQ(event.x, cases[i].frame_x) << cases[i].x << "," << cases[i].y;
      EXPECT_EQ(event.y, cases[i].frame_y) << cases[i].x << "," << cases[i].y;
    }
  }
  auto primary = Surface::Create(800, 600, PixelFormat::kRgb565);
  EXPECT_TRUE(window->GetPresenter().Present(*primary));
  EXPECT_TRUE(window->GetPresenter().Present(*primary)) << "an unchanged frame is not an error";
}

INSTANTIATE_TEST_SUITE_P(BothPaths, SdlPathTest, ::testing::ValuesIn(kPaths),
                         [](const auto& info) {
                           return std::string(info.param == PresentPath::kRenderer ? "Renderer"
                                                                                  : "WindowSurface");
                         });

TEST(SdlWindowTest, HeadlessBackendNeedsNoVideo) {
  auto opened = OpenGameWindow({"Tarvel", false}, DisplayBackend::kHeadless);
  ASSERT_TRUE(opened) << opened.Error();
  std::unique_ptr<GameWindow> window = std::move(opened.Value());
  EXPECT_FALSE(window->IsWindowed());
}

}  // namespace
}  // namespace wz
