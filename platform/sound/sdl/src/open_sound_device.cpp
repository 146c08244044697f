#include "platform/sound/open_sound_device.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/sound/null_audio_output.h"
#include "platform/sound/sdl_audio_output.h"

namespace wz {

OpenedSoundDevice OpenSoundDevice(const SoundBackendChoice& choice) {
  if (!choice.error.empty()) return {nullptr, choice.error, {}};
  if (choice.backend == SoundBackend::kNull) return {OpenNullSoundDevice().device, {}, {}};

  std::shared_ptr<SoundMixer> mixer = SoundMixer::Create();
  SdlAudioOutput::Opened opened = SdlAudioOutput::Open(mixer);
  if (!opened.output) {
    if (choice.named) return {nullptr, "audio backend sdl cannot be opened: " + opened.error, {}};
    return {OpenNullSoundDevice().device, {},
            "no sound device (" + opened.error + "); playing without sound"};
  }
  return {std::make_unique<SoundDevice>(std::move(mixer), std::move(opened.output)), {}, {}};
}

SoundBackendChoice ChooseSoundBackendFromEnvironment() {
  const auto variable = [](const char* name) -> std::optional<std::string_view> {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string_view(value);
  };
  return ChooseSoundBackend(variable("WZ_AUDIO"), variable("SDL_AUDIODRIVER"));
}

}  // namespace wz
