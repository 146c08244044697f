// One present of a changed 800 x 600 frame to a real window, on both ways of bringing frames to
// it: the window's own surface (written on the CPU, no graphics driver) and SDL's renderer (a GL
// driver; software on a machine without a graphics card). Each runs in a window of the frame's
// size and full screen with the letterbox. Needs an X display, e.g.
//   xvfb-run -s "-screen 0 1600x1000x24" build/release/bin/bench_present
// Each case checks that every present showed its frame and that the window holds the picture
// the frame scaler computes for it; a renderer's pixels that differ from it are counted:
// differing_pixels, and rounded_pixels for those one step of a channel apart (the same colour
// widened from 565 with another rounding). No differing pixel means both ways show the same
// picture, the letterbox included.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
// Xlib's Status and Success are macros; past Xlib's declarations the names are the project's.
#undef Status
#undef Success
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/frame_scaler.h"
#include "platform/display/open_game_window.h"

namespace wz {
namespace {

// Two frames that differ in every row, so that each present really shows a new picture.
Surface MakeFrame(uint16_t seed) {
  Surface frame = *Surface::Create(800, 600, PixelFormat::kRgb565);
  for (int32_t y = 0; y < 600; ++y) {
    const Rect row{0, y, 800, y + 1};
    frame.Fill(&row, uint16_t(seed + y * 97));
    const Rect mark{(y * 7 + seed) % 790, y, (y * 7 + seed) % 790 + 10, y + 1};
    frame.Fill(&mark, uint16_t(~seed));
  }
  return frame;
}

SDL_Window* OpenedSdlWindow() {
  SDL_Window* window = nullptr;
  for (Uint32 id = 1; window == nullptr && id < 64; ++id) window = SDL_GetWindowFromID(id);
  return window;
}

// How many pixels of the window differ from what the frame scaler draws for `frame`; `rounded`
// counts those that differ by one step of a channel only (a colour widened with another rounding).
std::optional<int64_t> DifferingPixels(SDL_Window* window, const Surface& frame, int64_t& rounded) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return std::nullopt;
  }
  Display* display = info.info.x11.display;
  XSync(display, False);
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0) return std::nullopt;
  XImage* image = XGetImage(display, info.info.x11.window, 0, 0, unsigned(attributes.width),
                            unsigned(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) return std::nullopt;
  std::optional<FrameScaler> scaler = FrameScaler::ForLayout(
      {4, uint32_t(image->red_mask), uint32_t(image->green_mask), uint32_t(image->blue_mask), 0});
  std::optional<int64_t> differing;
  if (scaler && image->bits_per_pixel == 32) {
    std::vector<uint32_t> expected(size_t(image->width) * size_t(image->height));
    scaler->Draw(frame.Row(0), int32_t(frame.Pitch()),
                 {reinterpret_cast<uint8_t*>(expected.data()), image->width * 4, image->width,
                  image->height},
                 true);
    differing = 0;
    for (int32_t y = 0; y < image->height; ++y) {
      for (int32_t x = 0; x < image->width; ++x) {
        const uint32_t shown = uint32_t(XGetPixel(image, x, y));
        const uint32_t want = expected[size_t(y) * image->width + x];
        // A channel one step apart is the same colour widened with another rounding.
        bool same = true;
        for (const unsigned long mask : {image->red_mask, image->green_mask, image->blue_mask}) {
          const int shift = __builtin_ctzl(mask);
          const int a = int((shown & mask) >> shift);
          const int b = int((want & mask) >> shift);
          same = same && std::abs(a - b) <= 1;
        }
        *differing += same ? 0 : 1;
        rounded += same && shown != want ? 1 : 0;
      }
    }
  }
  XDestroyImage(image);
  return differing;
}

void BM_PresentChangedFrame(benchmark::State& state, PresentPath path, bool windowed) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    state.SkipWithError("no X display: run under an X server (xvfb-run)");
    return;
  }
  auto opened = OpenGameWindow({"Tarvel", windowed, path}, DisplayBackend::kSdl);
  if (!opened) {
    state.SkipWithError(("the window cannot be opened: " + opened.Error()).c_str());
    return;
  }
  std::unique_ptr<GameWindow> window = std::move(opened.Value());
  const Surface frames[2] = {MakeFrame(0x1234), MakeFrame(0x8421)};
  Presenter& presenter = window->GetPresenter();
  // The window shows with its first frame; its exposure asks for the frame again.
  bool shown = presenter.Present(frames[1]);
  for (int i = 0; i < 20 && shown; ++i) {
    WindowEvent event;
    while (window->PollEvent(event)) {
    }
    SDL_Delay(5);
  }
  const uint64_t before = presenter.PresentedFrames();
  int64_t failed = 0;
  size_t next = 0;
  for (auto _ : state) {
    failed += presenter.Present(frames[next]) ? 0 : 1;
    next ^= 1;
  }
  const uint64_t presented = presenter.PresentedFrames() - before;
  if (!shown || failed != 0 || presented != uint64_t(state.iterations())) {
    state.SkipWithError("a present failed: not every frame reached the window");
    return;
  }
  SDL_Window* sdl_window = OpenedSdlWindow();
  int64_t rounded = 0;
  const std::optional<int64_t> differing =
      sdl_window == nullptr ? std::nullopt : DifferingPixels(sdl_window, frames[next ^ 1], rounded);
  if (!differing) {
    state.SkipWithError("the window's picture cannot be read back");
    return;
  }
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(sdl_window, &width, &height);
  // The window's own surface shows exactly what the scaler draws; a renderer is compared only.
  if (path == PresentPath::kWindowSurface && (*differing != 0 || rounded != 0)) {
    state.SkipWithError("the window does not show the frame it was given");
    return;
  }
  state.counters["differing_pixels"] = double(*differing);
  state.counters["rounded_pixels"] = double(rounded);
  state.counters["window_pixels"] = double(width) * height;
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(BM_PresentChangedFrame, surface_800x600, PresentPath::kWindowSurface, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PresentChangedFrame, surface_full_screen, PresentPath::kWindowSurface, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PresentChangedFrame, renderer_800x600, PresentPath::kRenderer, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PresentChangedFrame, renderer_full_screen, PresentPath::kRenderer, false)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wz
