#pragma once

#include <SDL.h>

namespace wz {

// True unless the window lives on an X server where no window manager runs (none that names
// itself as the desktop standards ask). Without one, nobody answers a request for full screen.
bool HasWindowManager(SDL_Window* window);

}  // namespace wz
