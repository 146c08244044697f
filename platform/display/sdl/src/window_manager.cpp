#include "window_manager.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <optional>

namespace wz {

namespace {

// The window named by a window-valued property, when there is one. X errors (the named window
// may be gone) are caught for the call, not left to the default handler, which would end the
// program.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

std::optional<Window> WindowProperty(Display* display, Window window, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  XSync(display, False);
  int (*previous)(Display*, XErrorEvent*) = XSetErrorHandler(IgnoreError);
  const int status = XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type,
                                        &format, &items, &left, &data);
  XSync(display, False);
  XSetErrorHandler(previous);
  std::optional<Window> named;
  if (status == Success && type == XA_WINDOW && format == 32 && items == 1 && data != nullptr) {
    named = *reinterpret_cast<Window*>(data);
  }
  if (data != nullptr) XFree(data);
  return named;
}

}  // namespace

bool HasWindowManager(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return true;
  }
  Display* display = info.info.x11.display;
  // A running manager names its own check window on the root window, and that window names
  // itself; a name left behind by a manager that has ended does not.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  const std::optional<Window> named = WindowProperty(display, DefaultRootWindow(display), check);
  return named && WindowProperty(display, *named, check) == named;
}

}  // namespace wz
