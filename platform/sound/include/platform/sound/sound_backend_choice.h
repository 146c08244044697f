#pragma once

#include <optional>
#include <string_view>

#include "platform/base/result.h"

namespace wz {

enum class SoundBackend { kSdl, kNull };

struct SoundBackendChoice {
  SoundBackend backend = SoundBackend::kSdl;
  // Named by the user: failing to open it is an error. The default backend without a device only
  // turns sound off.
  bool named = false;
};

// The backend to open, from the values of WZ_AUDIO ("sdl" or "null", any letter case) and
// SDL_AUDIODRIVER. WZ_AUDIO wins. SDL's "dummy" driver plays nothing, so it is taken as the null
// backend; any other SDL driver names the SDL backend with that driver. A WZ_AUDIO that names no
// known backend is an error.
Result<SoundBackendChoice> ChooseSoundBackend(std::optional<std::string_view> wz_audio,
                                      std::optional<std::string_view> sdl_audio_driver);

}  // namespace wz
