#pragma once

#include <SDL.h>

namespace wz {

// True when a graphics card backs SDL's renderer for the window: its X server renders directly
// on a card (DRI), or, away from X, the machine has a card's render node. Asked before any
// renderer exists, so that a machine without a card never loads a GL driver only to learn that
// it draws in software.
bool GraphicsCardBacksRenderer(SDL_Window* window);

}  // namespace wz
