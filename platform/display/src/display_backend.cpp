#include "platform/display/display_backend.h"

#include <cstdlib>

namespace wz {

std::optional<DisplayBackend> ChooseDisplayBackend(const char* wz_headless,
                                                   const char* sdl_videodriver,
                                                   const char* wz_display, std::string& error) {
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
  error = "unknown display backend WZ_DISPLAY=" + std::string(wz_display) +
          " (expected sdl or headless)";
  return std::nullopt;
}

std::optional<DisplayBackend> DisplayBackendFromEnvironment(std::string& error) {
  return ChooseDisplayBackend(std::getenv("WZ_HEADLESS"), std::getenv("SDL_VIDEODRIVER"),
                              std::getenv("WZ_DISPLAY"), error);
}

std::optional<PresentPath> ChoosePresentPath(const char* wz_present, std::string& error) {
  if (wz_present == nullptr || std::string_view(wz_present).empty()) return PresentPath::kAuto;
  if (std::string_view(wz_present) == "surface") return PresentPath::kWindowSurface;
  if (std::string_view(wz_present) == "renderer") return PresentPath::kRenderer;
  error = "unknown present path WZ_PRESENT=" + std::string(wz_present) +
          " (expected surface or renderer)";
  return std::nullopt;
}

std::optional<PresentPath> PresentPathFromEnvironment(std::string& error) {
  return ChoosePresentPath(std::getenv("WZ_PRESENT"), error);
}

}  // namespace wz
