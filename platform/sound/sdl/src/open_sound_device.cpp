#include "platform/sound/open_sound_device.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/sound/null_audio_output.h"
#include "platform/sound/sdl_audio_output.h"

namespace wz {

Result<OpenedSoundDevice> OpenSoundDevice(const SoundBackendChoice& choice) {
  if (choice.backend == SoundBackend::kNull) {
    return OpenedSoundDevice{OpenNullSoundDevice().device, {}};
  }
  std::shared_ptr<SoundMixer> mixer = SoundMixer::Create();
  Result<std::unique_ptr<SdlAudioOutput>> output = SdlAudioOutput::Open(mixer);
  if (!output) {
    if (choice.named) {
      return Result<OpenedSoundDevice>::Failure("audio backend sdl cannot be opened: " +
                                                output.Error());
    }
    return OpenedSoundDevice{OpenNullSoundDevice().device,
                             "no sound device (" + output.Error() + "); playing without sound"};
  }
  return OpenedSoundDevice{
      std::make_unique<SoundDevice>(std::move(mixer), std::move(output.Value())), {}};
}

Result<OpenedSoundDevice> OpenSoundDeviceFromEnvironment() {
  const auto variable = [](const char* name) -> std::optional<std::string_view> {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string_view(value);
  };
  const Result<SoundBackendChoice> choice =
      ChooseSoundBackend(variable("WZ_AUDIO"), variable("SDL_AUDIODRIVER"));
  if (!choice) return Result<OpenedSoundDevice>::Failure(choice.Error());
  return OpenSoundDevice(*choice);
}

}  // namespace wz
