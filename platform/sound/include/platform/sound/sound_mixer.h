#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "platform/base/result.h"
#include "platform/sound/static_sound_buffer.h"
#include "platform/sound/wave_format.h"

namespace wz {

struct Voice;

// Largest static buffer, in bytes.
inline constexpr size_t kMaxSoundBufferBytes = 0x0FFFFFFF;

// Mixes every playing buffer into 16-bit stereo at 44,100 Hz. Sources may be 8 or 16 bits, mono or
// stereo, at any rate; they are converted with linear interpolation and summed with saturation.
// Buffers are changed from the program's thread while Mix runs on the audio thread, so every access
// to the playing state goes through one lock.
class SoundMixer : public std::enable_shared_from_this<SoundMixer> {
 public:
  static constexpr uint32_t kOutputRate = 44100;
  static constexpr size_t kOutputChannels = 2;

  static std::shared_ptr<SoundMixer> Create();
  ~SoundMixer();

  // A silent, stopped buffer of `bytes` bytes for samples in `format`, at position 0.
  Result<std::unique_ptr<StaticSoundBuffer>> CreateBuffer(const WaveFormat& format, size_t bytes);

  // Fills `interleaved` (left, right, left, ...) with the next output frames and moves every
  // playing buffer on. Called by the audio backend.
  void Mix(std::span<int16_t> interleaved);

 private:
  friend class StaticSoundBuffer;
  SoundMixer() = default;

  void Detach(Voice* voice);

  std::mutex mutex_;
  std::vector<Voice*> voices_;
  std::vector<int32_t> accumulator_;
};

}  // namespace wz
