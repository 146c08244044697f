#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/sound/wave_format.h"

namespace wz {

// The mixer's side of a static buffer: its samples and where it plays. Guarded by the mixer's lock.
struct Voice {
  WaveFormat format;
  std::vector<uint8_t> samples;
  uint32_t frame_count = 0;
  // Source frames per output frame and the play position, both fixed point with 32 fraction bits.
  uint64_t step = 0;
  uint64_t position = 0;
  bool playing = false;
  bool looping = false;
  bool locked = false;
};

// Adds the voice's next frames to `accumulator` (interleaved stereo) and moves it on. A voice
// played once that reaches its end stops and goes back to its first frame.
void MixVoice(Voice& voice, std::span<int32_t> accumulator);

}  // namespace wz
