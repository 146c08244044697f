#include "voice.h"

namespace wz {
namespace {

int32_t SampleAt(const Voice& voice, uint32_t frame, uint32_t channel) {
  const size_t offset = size_t{frame} * voice.format.block_align;
  if (voice.format.bits_per_sample == 8) {
    return (int32_t{voice.samples[offset + channel]} - 128) * 256;
  }
  const size_t at = offset + size_t{channel} * 2;
  return static_cast<int16_t>(
      static_cast<uint16_t>(voice.samples[at] | (voice.samples[at + 1] << 8)));
}

int32_t Interpolated(const Voice& voice, uint32_t frame, uint32_t next, uint32_t fraction16,
                     uint32_t channel) {
  const int32_t a = SampleAt(voice, frame, channel);
  if (fraction16 == 0) return a;
  const int32_t b = SampleAt(voice, next, channel);
  return a + static_cast<int32_t>((int64_t{b - a} * fraction16) >> 16);
}

}  // namespace

void MixVoice(Voice& voice, std::span<int32_t> accumulator) {
  const uint64_t end = uint64_t{voice.frame_count} << 32;
  const bool stereo = voice.format.channels == 2;
  for (size_t i = 0; i + 1 < accumulator.size() && voice.playing; i += 2) {
    const auto frame = static_cast<uint32_t>(voice.position >> 32);
    const auto fraction16 = static_cast<uint32_t>((voice.position >> 16) & 0xFFFF);
    uint32_t next = frame + 1;
    if (next == voice.frame_count) next = voice.looping ? 0 : frame;
    const int32_t left = Interpolated(voice, frame, next, fraction16, 0);
    const int32_t right = stereo ? Interpolated(voice, frame, next, fraction16, 1) : left;
    accumulator[i] += left;
    accumulator[i + 1] += right;

    voice.position += voice.step;
    if (voice.position >= end) {
      if (voice.looping) {
        voice.position %= end;
      } else {
        voice.playing = false;
        voice.position = 0;
      }
    }
  }
}

}  // namespace wz
