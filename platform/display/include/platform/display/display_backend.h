#pragma once

#include "platform/base/result.h"

namespace wz {

enum class DisplayBackend { kSdl, kHeadless };

// The backend the environment asks for: headless when WZ_HEADLESS is "1" or SDL_VIDEODRIVER is
// "dummy" (no video device; tests and reviews), else WZ_DISPLAY when set ("sdl" or "headless"),
// else SDL. An unknown WZ_DISPLAY value is an error.
Result<DisplayBackend> ChooseDisplayBackend(const char* wz_headless, const char* sdl_videodriver,
                                            const char* wz_display);

// The same, reading the process environment.
Result<DisplayBackend> DisplayBackendFromEnvironment();

// How the SDL backend brings a frame to its window. Every pixel is drawn on the CPU already:
// the window's own surface takes it without a graphics driver; a renderer hands it to the
// graphics card, which pays only where a card backs it.
enum class PresentPath {
  kAuto,           // the renderer where a graphics card backs it, else the window surface
  kWindowSurface,  // the window's own surface, written on the CPU; no graphics driver is loaded
  kRenderer,       // SDL's renderer of the machine (a GL driver, software when no card backs it)
};

// The path WZ_PRESENT asks for: "surface", "renderer", or automatic when it is unset or empty.
// Another value is an error.
Result<PresentPath> ChoosePresentPath(const char* wz_present);

// The same, reading the process environment.
Result<PresentPath> PresentPathFromEnvironment();

}  // namespace wz
