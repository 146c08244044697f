#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wz {

enum class DisplayBackend { kSdl, kHeadless };

// The backend the environment asks for: headless when WZ_HEADLESS is "1" or SDL_VIDEODRIVER is
// "dummy" (no video device; tests and reviews), else WZ_DISPLAY when set ("sdl" or "headless"),
// else SDL. An unknown WZ_DISPLAY value is an error (empty result and a message).
std::optional<DisplayBackend> ChooseDisplayBackend(const char* wz_headless,
                                                   const char* sdl_videodriver,
                                                   const char* wz_display, std::string& error);

// The same, reading the process environment.
std::optional<DisplayBackend> DisplayBackendFromEnvironment(std::string& error);

}  // namespace wz
