#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/result.h"
#include "platform/sound/sound_device.h"

namespace wz {

// Plays the mixer through SDL2's default audio device; SDL's audio thread pulls the mix.
class SdlAudioOutput final : public AudioOutput {
 public:
  // A failure with SDL's reason when there is no output.
  static Result<std::unique_ptr<SdlAudioOutput>> Open(std::shared_ptr<SoundMixer> mixer);

  ~SdlAudioOutput() override;
  std::string_view BackendName() const override { return "sdl"; }

 private:
  SdlAudioOutput(std::shared_ptr<SoundMixer> mixer, uint32_t device_id);

  std::shared_ptr<SoundMixer> mixer_;
  uint32_t device_id_;
};

}  // namespace wz
