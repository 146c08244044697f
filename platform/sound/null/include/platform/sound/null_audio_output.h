#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/sound/sound_device.h"

namespace wz {

// A backend without a device: nothing pulls the mixer unless Render is called, which returns what a
// device would have played.
class NullAudioOutput final : public AudioOutput {
 public:
  explicit NullAudioOutput(std::shared_ptr<SoundMixer> mixer) : mixer_(std::move(mixer)) {}
  std::string_view BackendName() const override { return "null"; }

  // The next `frames` output frames, interleaved left and right.
  std::vector<int16_t> Render(size_t frames);

 private:
  std::shared_ptr<SoundMixer> mixer_;
};

struct NullSoundDevice {
  std::unique_ptr<SoundDevice> device;
  NullAudioOutput* output = nullptr;  // owned by device
};

NullSoundDevice OpenNullSoundDevice();

}  // namespace wz
