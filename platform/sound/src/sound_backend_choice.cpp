#include "platform/sound/sound_backend_choice.h"

#include <string>

#include "platform/base/ascii_case.h"

namespace wz {

Result<SoundBackendChoice> ChooseSoundBackend(std::optional<std::string_view> wz_audio,
                                              std::optional<std::string_view> sdl_audio_driver) {
  if (wz_audio && !wz_audio->empty()) {
    if (EqualsIgnoringAsciiCase(*wz_audio, "sdl")) {
      return SoundBackendChoice{SoundBackend::kSdl, true};
    }
    if (EqualsIgnoringAsciiCase(*wz_audio, "null")) {
      return SoundBackendChoice{SoundBackend::kNull, true};
    }
    return Result<SoundBackendChoice>::Failure(
        "unknown audio backend \"" + std::string(*wz_audio) + "\" in WZ_AUDIO (sdl or null)");
  }
  if (sdl_audio_driver && !sdl_audio_driver->empty()) {
    if (EqualsIgnoringAsciiCase(*sdl_audio_driver, "dummy")) {
      return SoundBackendChoice{SoundBackend::kNull, true};
    }
    return SoundBackendChoice{SoundBackend::kSdl, true};
  }
  return SoundBackendChoice{SoundBackend::kSdl, false};
}

}  // namespace wz
