#include "graphics_probe.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <filesystem>
#include <string_view>

namespace wz {

namespace {

bool HasRenderNode() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

// An X server that lets its clients render on a card says so by its direct-rendering extensions;
// a virtual frame buffer or a server without a card has neither.
bool XServerRendersOnACard(Display* display) {
  int opcode = 0;
  int event = 0;
  int error = 0;
  return XQueryExtension(display, "DRI3", &opcode, &event, &error) ||
         XQueryExtension(display, "DRI2", &opcode, &event, &error);
}

}  // namespace

bool GraphicsCardBacksRenderer(SDL_Window* window) {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver == nullptr ? "" : driver;
  // SDL's drivers without a screen draw on the CPU whatever the machine has.
  if (name == "dummy" || name == "offscreen") return false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    return XServerRendersOnACard(info.info.x11.display);
  }
  return HasRenderNode();
}

}  // namespace wz
