#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/sound/wave_format.h"

namespace wz {

class SoundMixer;
struct Voice;

struct BufferStatus {
  bool playing = false;
  bool looping = false;

  bool operator==(const BufferStatus&) const = default;
};

// The writable bytes of a locked range. A range that runs past the end of the buffer continues at
// its start in `second`.
struct BufferLock {
  std::span<uint8_t> first;
  std::span<uint8_t> second;
};

// A sound whose samples are filled once and then played by the mixer, once or looping, from where
// it last stood. Every call may come while the mixer runs on the audio thread. Destroying the
// buffer takes it out of the mix.
class StaticSoundBuffer {
 public:
  ~StaticSoundBuffer();
  StaticSoundBuffer(const StaticSoundBuffer&) = delete;
  StaticSoundBuffer& operator=(const StaticSoundBuffer&) = delete;

  const WaveFormat& Format() const { return format_; }
  size_t SizeBytes() const { return size_bytes_; }

  // Gives `bytes` bytes from `offset` to write into; the mixer leaves the buffer silent until
  // Unlock. Empty when offset or bytes are out of range or the buffer is already locked.
  std::optional<BufferLock> Lock(size_t offset, size_t bytes);
  // False when the buffer was not locked.
  bool Unlock();

  // Plays from the current position. Playing a buffer that plays already changes only its looping.
  // A buffer played once stops at its end and stands at its start again.
  void Play(bool looping);
  // Stops where it is; the next Play goes on from there.
  void Stop();
  BufferStatus Status() const;
  // Byte offset of the next frame to play.
  size_t PlayPositionBytes() const;

  // Spatial settings are kept for the caller but do not change the mix: no listener or source is
  // ever placed, so every sound plays centred at full volume.
  void SetMinDistance(float distance) { min_distance_ = distance; }
  float MinDistance() const { return min_distance_; }
  void SetVelocity(float x, float y, float z) { velocity_ = {x, y, z}; }
  std::array<float, 3> Velocity() const { return velocity_; }

 private:
  friend class SoundMixer;
  StaticSoundBuffer(std::shared_ptr<SoundMixer> mixer, std::unique_ptr<Voice> voice,
                    const WaveFormat& format, size_t size_bytes);

  std::shared_ptr<SoundMixer> mixer_;
  std::unique_ptr<Voice> voice_;
  WaveFormat format_;
  size_t size_bytes_;
  float min_distance_ = 1.0f;
  std::array<float, 3> velocity_{};
};

}  // namespace wz
