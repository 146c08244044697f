#include "platform/sound/sound_device.h"

namespace wz {

SoundDevice::SoundDevice(std::shared_ptr<SoundMixer> mixer, std::unique_ptr<AudioOutput> output)
    : mixer_(std::move(mixer)), output_(std::move(output)) {}

// The backend stops pulling from the mixer before the mixer can go.
SoundDevice::~SoundDevice() { output_.reset(); }

}  // namespace wz
