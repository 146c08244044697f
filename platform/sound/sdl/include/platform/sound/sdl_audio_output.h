#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sound/sound_device.h"

namespace wz {

// Plays the mixer through SDL2's default audio device; SDL's audio thread pulls the mix.
class SdlAudioOutput final : public AudioOutput {
 public:
  struct Opened {
    std::unique_ptr<SdlAudioOutput> output;
    std::string error;  // SDL's reason when there is no output
  };
  static Opened Open(std::shared_ptr<SoundMixer> mixer);

  ~SdlAudioOutput() override;
  std::string_view BackendName() const override { return "sdl"; }

 private:
  SdlAudioOutput(std::shared_ptr<SoundMixer> mixer, uint32_t device_id);

  std::shared_ptr<SoundMixer> mixer_;
  uint32_t device_id_;
};

}  // namespace wz
