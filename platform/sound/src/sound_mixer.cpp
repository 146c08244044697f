#include "platform/sound/sound_mixer.h"

#include <algorithm>
#include <limits>
#include <new>

#include "voice.h"

namespace wz {

std::shared_ptr<SoundMixer> SoundMixer::Create() {
  return std::shared_ptr<SoundMixer>(new SoundMixer());
}

SoundMixer::~SoundMixer() = default;

Result<std::unique_ptr<StaticSoundBuffer>> SoundMixer::CreateBuffer(const WaveFormat& format,
                                                                    size_t bytes) {
  using Created = Result<std::unique_ptr<StaticSoundBuffer>>;
  if (std::string problem = CheckPlayableFormat(format); !problem.empty()) {
    return Created::Failure("unsupported wave format: " + problem);
  }
  if (bytes < format.block_align || bytes > kMaxSoundBufferBytes) {
    return Created::Failure("buffer size " + std::to_string(bytes) + " out of range");
  }
  auto voice = std::make_unique<Voice>();
  voice->format = format;
  try {
    voice->samples.assign(bytes, format.bits_per_sample == 8 ? uint8_t{128} : uint8_t{0});
  } catch (const std::bad_alloc&) {
    return Created::Failure("out of memory for a buffer of " + std::to_string(bytes) + " bytes");
  }
  voice->frame_count = static_cast<uint32_t>(bytes / format.block_align);
  voice->step = (uint64_t{format.samples_per_second} << 32) / kOutputRate;

  Voice* registered = voice.get();
  {
    std::lock_guard lock(mutex_);
    voices_.push_back(registered);
  }
  return Created(std::unique_ptr<StaticSoundBuffer>(
      new StaticSoundBuffer(shared_from_this(), std::move(voice), format, bytes)));
}

void SoundMixer::Detach(Voice* voice) {
  std::lock_guard lock(mutex_);
  std::erase(voices_, voice);
}

void SoundMixer::Mix(std::span<int16_t> interleaved) {
  std::lock_guard lock(mutex_);
  if (accumulator_.size() < interleaved.size()) accumulator_.resize(interleaved.size());
  const std::span<int32_t> sums(accumulator_.data(), interleaved.size());
  std::fill(sums.begin(), sums.end(), 0);
  for (Voice* voice : voices_) {
    if (voice->playing && !voice->locked) MixVoice(*voice, sums);
  }
  for (size_t i = 0; i < interleaved.size(); ++i) {
    interleaved[i] = static_cast<int16_t>(std::clamp<int32_t>(
        sums[i], std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
  }
}

}  // namespace wz
