#pragma once

#include <memory>
#include <string>

#include "platform/base/result.h"
#include "platform/sound/sound_backend_choice.h"
#include "platform/sound/sound_device.h"

namespace wz {

struct OpenedSoundDevice {
  // The device; the null one when the default backend found no sound device.
  std::unique_ptr<SoundDevice> device;
  // Set when the default backend found no sound device and the null one plays instead: the
  // program says so once.
  std::string notice;
};

// A failure when the backend asked for cannot be used: the program should stop with its message.
Result<OpenedSoundDevice> OpenSoundDevice(const SoundBackendChoice& choice);

// The device of the choice made from the environment variables WZ_AUDIO and SDL_AUDIODRIVER.
Result<OpenedSoundDevice> OpenSoundDeviceFromEnvironment();

}  // namespace wz
