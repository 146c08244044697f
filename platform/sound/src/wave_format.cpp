#include "platform/sound/wave_format.h"

namespace wz {

WaveFormat MakePcmFormat(uint16_t channels, uint32_t samples_per_second, uint16_t bits_per_sample) {
  WaveFormat format;
  format.format_tag = kWaveFormatPcm;
  format.channels = channels;
  format.samples_per_second = samples_per_second;
  format.block_align = static_cast<uint16_t>(channels * (bits_per_sample / 8));
  format.average_bytes_per_second = samples_per_second * format.block_align;
  format.bits_per_sample = bits_per_sample;
  return format;
}

std::string CheckPlayableFormat(const WaveFormat& format) {
  if (format.format_tag != kWaveFormatPcm) {
    return "format tag " + std::to_string(format.format_tag) + " is not PCM";
  }
  if (format.channels != 1 && format.channels != 2) {
    return std::to_string(format.channels) + " channels (1 or 2 are played)";
  }
  if (format.bits_per_sample != 8 && format.bits_per_sample != 16) {
    return std::to_string(format.bits_per_sample) + " bits per sample (8 or 16 are played)";
  }
  if (format.samples_per_second < kMinSampleRate || format.samples_per_second > kMaxSampleRate) {
    return "sample rate " + std::to_string(format.samples_per_second) + " out of range";
  }
  if (format.block_align != format.channels * (format.bits_per_sample / 8)) {
    return "block alignment " + std::to_string(format.block_align) +
           " does not match the channels and sample width";
  }
  return {};
}

}  // namespace wz
