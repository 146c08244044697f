#include "platform/sound/static_sound_buffer.h"

#include "platform/sound/sound_mixer.h"
#include "voice.h"

namespace wz {

StaticSoundBuffer::StaticSoundBuffer(std::shared_ptr<SoundMixer> mixer,
                                     std::unique_ptr<Voice> voice, const WaveFormat& format,
                                     size_t size_bytes)
    : mixer_(std::move(mixer)),
      voice_(std::move(voice)),
      format_(format),
      size_bytes_(size_bytes) {}

StaticSoundBuffer::~StaticSoundBuffer() { mixer_->Detach(voice_.get()); }

std::optional<BufferLock> StaticSoundBuffer::Lock(size_t offset, size_t bytes) {
  if (offset >= size_bytes_ || bytes == 0 || bytes > size_bytes_) return std::nullopt;
  {
    std::lock_guard lock(mixer_->mutex_);
    if (voice_->locked) return std::nullopt;
    voice_->locked = true;
  }
  // While locked the mixer does not read the samples, so they are written without the lock.
  const std::span<uint8_t> all(voice_->samples);
  const size_t first_bytes = std::min(bytes, size_bytes_ - offset);
  return BufferLock{all.subspan(offset, first_bytes), all.first(bytes - first_bytes)};
}

bool StaticSoundBuffer::Unlock() {
  std::lock_guard lock(mixer_->mutex_);
  if (!voice_->locked) return false;
  voice_->locked = false;
  return true;
}

void StaticSoundBuffer::Play(bool looping) {
  std::lock_guard lock(mixer_->mutex_);
  voice_->playing = true;
  voice_->looping = looping;
}

void StaticSoundBuffer::Stop() {
  std::lock_guard lock(mixer_->mutex_);
  voice_->playing = false;
}

BufferStatus StaticSoundBuffer::Status() const {
  std::lock_guard lock(mixer_->mutex_);
  return {voice_->playing, voice_->playing && voice_->looping};
}

size_t StaticSoundBuffer::PlayPositionBytes() const {
  std::lock_guard lock(mixer_->mutex_);
  return static_cast<size_t>(voice_->position >> 32) * format_.block_align;
}

}  // namespace wz
