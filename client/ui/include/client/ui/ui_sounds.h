#pragma once

#include <array>
#include <memory>

#include "client/core/ports/ui.h"
#include "platform/base/install_paths.h"
#include "platform/sound/sound_device.h"
#include "platform/sound/static_sound_buffer.h"

namespace wz::client {

// The client's three interface sounds: Sound\ButtonDn.wav (button), Sound\Notify.wav (notice) and
// Sound\UpDown.wav (paging). A file that cannot be read, or no sound device, leaves it silent.
class UiSounds {
 public:
  UiSounds(const InstallPaths& install, SoundDevice* device) : install_(install), device_(device) {}

  void CreateSounds();
  void FreeSounds();
  void Play(UiSound sound);
  bool Ready() const { return ready_; }

 private:
  const InstallPaths& install_;
  SoundDevice* device_;
  std::array<std::unique_ptr<StaticSoundBuffer>, 3> buffers_;
  bool ready_ = false;
};

}  // namespace wz::client
