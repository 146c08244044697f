#pragma once

#include <memory>
#include <string>

#include "platform/sound/sound_backend_choice.h"
#include "platform/sound/sound_device.h"

namespace wz {

struct OpenedSoundDevice {
  // The device; the null one when the default backend found no sound device.
  std::unique_ptr<SoundDevice> device;
  // Set when the backend asked for cannot be used; the program should stop with this message.
  std::string error;
  // Set when the default backend found no sound device and the null one plays instead: the
  // program says so once.
  std::string notice;
};

OpenedSoundDevice OpenSoundDevice(const SoundBackendChoice& choice);

// The choice made from the environment variables WZ_AUDIO and SDL_AUDIODRIVER.
SoundBackendChoice ChooseSoundBackendFromEnvironment();

}  // namespace wz
