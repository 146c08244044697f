#include "screen_watch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/stage_marks.h"
#include "platform/display/frame_fit.h"
#include "platform/display/png_writer.h"

namespace wz {

namespace {

// How often the screen is looked at; a picture shown for less may go unseen.
constexpr auto kLookInterval = std::chrono::milliseconds(2);
// Rows of the screen that are read, as fractions of its height: the top and bottom ones lie
// outside the lobby client's window, which stands in the middle.
constexpr double kRows[] = {0.03, 0.25, 0.5, 0.75, 0.9};

bool IsBlack(unsigned long pixel) { return (pixel & 0xFFFFFF) == 0; }

// "black": every pixel read is black; "game frame": the bands beside the game's scaled frame are
// black and the frame's rows mostly are not; "other": anything else (the desktop with the lobby
// client).
std::string_view Classify(Display* display, Window root, int width, int height) {
  const Rect frame = FitFrame(width, height);
  bool all_black = true;
  bool bands_black = true;
  bool frame_rows_drawn = true;
  for (const double row : kRows) {
    XImage* image = XGetImage(display, root, 0, int(row * height), unsigned(width), 1, AllPlanes,
                              ZPixmap);
    if (image == nullptr) return "unreadable";
    int frame_black = 0;
    for (int x = 0; x < width; ++x) {
      const bool black = IsBlack(XGetPixel(image, x, 0));
      all_black = all_black && black;
      if (x >= frame.left && x < frame.right) {
        if (black) ++frame_black;
      } else if (!black) {
        bands_black = false;
      }
    }
    XDestroyImage(image);
    // The frame's rows are mostly drawn; its own black panels and chat line cover less.
    if (frame_black * 2 > int(frame.Width())) frame_rows_drawn = false;
  }
  if (all_black) return "black";
  if (bands_black && frame_rows_drawn) return "game frame";
  return "other";
}

std::string WindowClass(Display* display, Window window) {
  XClassHint hint{};
  if (XGetClassHint(display, window, &hint) == 0) return "?";
  std::string name = hint.res_class != nullptr ? hint.res_class : "?";
  if (hint.res_name != nullptr) XFree(hint.res_name);
  if (hint.res_class != nullptr) XFree(hint.res_class);
  return name;
}

// The whole screen, taken at once; written as a PNG only when the watch ends, so that the
// writing never holds up the looks.
XImage* TakePicture(Display* display, Window root, int width, int height) {
  return XGetImage(display, root, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
}

void WritePicture(XImage* image, const std::filesystem::path& path) {
  std::optional<Surface> surface =
      Surface::Create(uint32_t(image->width), uint32_t(image->height), PixelFormat::kArgb8888);
  SurfaceLock lock;
  if (surface && surface->Lock(lock) == 0) {
    for (int y = 0; y < image->height; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(lock.bits + size_t(y) * lock.pitch);
      for (int x = 0; x < image->width; ++x) row[x] = uint32_t(XGetPixel(image, x, y)) | 0xFF000000u;
    }
    surface->Unlock();
    WriteSurfacePng(*surface, path);
  }
  XDestroyImage(image);
}

// A window may go between its mapping and the questions about it; that is no reason to stop.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

std::unique_ptr<ScreenWatch> ScreenWatch::Start(const std::filesystem::path& marks_file,
                                                const std::filesystem::path& picture_folder,
                                                std::string& error) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    error = "no X display to watch (DISPLAY is not set or does not answer)";
    return nullptr;
  }
  XSetErrorHandler(IgnoreError);
  std::unique_ptr<ScreenWatch> watch(new ScreenWatch());
  watch->thread_ =
      std::thread(&ScreenWatch::Watch, watch.get(), display, marks_file, picture_folder);
  return watch;
}

ScreenWatch::~ScreenWatch() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

void ScreenWatch::Watch(void* opened, std::filesystem::path marks_file,
                        std::filesystem::path picture_folder) {
  Display* display = static_cast<Display*>(opened);
  const StageMarks marks = StageMarks::ToFile(marks_file, "X");
  const Window root = DefaultRootWindow(display);
  const int width = DisplayWidth(display, DefaultScreen(display));
  const int height = DisplayHeight(display, DefaultScreen(display));
  XSelectInput(display, root, SubstructureNotifyMask);
  std::string_view shown;
  std::vector<std::pair<std::string, XImage*>> pictures;
  while (!stop_) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != MapNotify) continue;
      XWindowAttributes attributes{};
      XGetWindowAttributes(display, event.xmap.window, &attributes);
      marks.Mark("mapped " + WindowClass(display, event.xmap.window) + " " +
                 std::to_string(attributes.width) + "x" + std::to_string(attributes.height));
    }
    const std::string_view now = Classify(display, root, width, height);
    if (now != shown) {
      shown = now;
      marks.Mark("screen " + std::string(now));
      std::string name =
          "screen-" + std::to_string(pictures.size() + 1) + "-" + std::string(now) + ".png";
      for (char& c : name) c = c == ' ' ? '-' : c;
      if (XImage* picture = TakePicture(display, root, width, height)) {
        pictures.emplace_back(std::move(name), picture);
      }
    }
    std::this_thread::sleep_for(kLookInterval);
  }
  for (const auto& [name, picture] : pictures) WritePicture(picture, picture_folder / name);
  XCloseDisplay(display);
}

}  // namespace wz
