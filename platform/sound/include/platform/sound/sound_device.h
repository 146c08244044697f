#pragma once

#include <memory>
#include <string_view>

#include "platform/sound/sound_mixer.h"

namespace wz {

// What a backend does with the mixer: pull its output to a device (or nowhere) while it lives.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual std::string_view BackendName() const = 0;
};

// An open sound output: the mixer that buffers are created on, and the backend that plays it.
class SoundDevice {
 public:
  SoundDevice(std::shared_ptr<SoundMixer> mixer, std::unique_ptr<AudioOutput> output);
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  SoundMixer& Mixer() { return *mixer_; }
  Result<std::unique_ptr<StaticSoundBuffer>> CreateBuffer(const WaveFormat& format, size_t bytes) {
    return mixer_->CreateBuffer(format, bytes);
  }
  std::string_view BackendName() const { return output_->BackendName(); }

 private:
  std::shared_ptr<SoundMixer> mixer_;
  std::unique_ptr<AudioOutput> output_;
};

}  // namespace wz
