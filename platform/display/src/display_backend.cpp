#include "platform/display/display_backend.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace wz {

Result<DisplayBackend> ChooseDisplayBackend(const char* wz_headless, const char* sdl_videodriver,
                                            const char* wz_display) {
  if (wz_headless != nullptr && std::string_view(wz_headless) == "1") {
    return DisplayBackend::kHeadless;
  }
  if (sdl_videodriver != nullptr && std::string_view(sdl_videodriver) == "dummy") {
    return DisplayBackend::kHeadless;
  }
  if (wz_display == nullptr || std::string_view(wz_display).empty() ||
      std::string_view(wz_display) == "sdl") {
    return DisplayBackend::kSdl;
  }
  if (std::string_view(wz_display) == "headless") return DisplayBackend::kHeadless;
  return Result<DisplayBackend>::Failure("unknown display backend WZ_DISPLAY=" +
                                         std::string(wz_display) + " (expected sdl or headless)");
}

Result<DisplayBackend> DisplayBackendFromEnvironment() {
  return ChooseDisplayBackend(std::getenv("WZ_HEADLESS"), std::getenv("SDL_VIDEODRIVER"),
                              std::getenv("WZ_DISPLAY"));
}

Result<PresentPath> ChoosePresentPath(const char* wz_present) {
  if (wz_present == nullptr || std::string_view(wz_present).empty()) return PresentPath::kAuto;
  if (std::string_view(wz_present) == "surface") return PresentPath::kWindowSurface;
  if (std::string_view(wz_present) == "renderer") return PresentPath::kRenderer;
  return Result<PresentPath>::Failure("unknown present path WZ_PRESENT=" + std::string(wz_present) +
                                      " (expected surface or renderer)");
}

Result<PresentPath> PresentPathFromEnvironment() {
  return ChoosePresentPath(std::getenv("WZ_PRESENT"));
}

}  // namespace wz
