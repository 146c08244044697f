#pragma once

#include <functional>

#include "client/core/ports/handler_boundary.h"
#include "client/core/ports/ui.h"

namespace wz::client {

// What the screens ask of the navigation: which screens show, the message boxes, and the end of
// the program. A request made while a handler runs is carried out once the outermost handler has
// returned, in the order asked, so a screen is never closed under its own feet; a request made
// outside any handler is carried out at once.
class Navigation : public HandlerBoundary {
 public:
  // Shows a screen, making it on first use; a dialog comes over the screen in front.
  virtual void Show(ScreenId screen) = 0;
  // Shows a dialog made anew, in place of the one there was.
  virtual void ShowAnew(ScreenId screen) = 0;
  virtual void Close(ScreenId screen) = 0;
  // Queues a message box; it never replaces another.
  virtual void ShowMsg(MessageBoxRequest box) = 0;
  // Work that waits until the requests made before it are carried out.
  virtual void After(std::function<void()> work) = 0;
  // The main frame closes (close buttons, a quit box, a shutdown).
  virtual void Quit() = 0;
  // Whether the screen is there now.
  virtual bool IsOpen(ScreenId screen) const = 0;

 protected:
  ~Navigation() = default;
};

}  // namespace wz::client
