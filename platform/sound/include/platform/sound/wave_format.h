#pragma once

#include <cstdint>
#include <string>

namespace wz {

inline constexpr uint16_t kWaveFormatPcm = 1;

// Lowest and highest sample rates a sound buffer takes.
inline constexpr uint32_t kMinSampleRate = 100;
inline constexpr uint32_t kMaxSampleRate = 200000;

// The format of a wave's samples, as the "fmt " chunk of a wave file carries it.
struct WaveFormat {
  uint16_t format_tag = kWaveFormatPcm;
  uint16_t channels = 0;
  uint32_t samples_per_second = 0;
  uint32_t average_bytes_per_second = 0;
  uint16_t block_align = 0;
  uint16_t bits_per_sample = 0;

  bool operator==(const WaveFormat&) const = default;
};

// A PCM format with consistent fields for the given shape.
WaveFormat MakePcmFormat(uint16_t channels, uint32_t samples_per_second, uint16_t bits_per_sample);

// Empty when the format is one the mixer plays: PCM, 1 or 2 channels, 8 or 16 bits, a rate within
// kMinSampleRate..kMaxSampleRate and a block alignment of channels * bits / 8. Otherwise a short
// description of what is wrong. The average byte rate is not used and not checked.
std::string CheckPlayableFormat(const WaveFormat& format);

}  // namespace wz
