#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/result.h"
#include "platform/sound/wave_format.h"

namespace wz {

enum class WaveError {
  kNone,
  kNotRiffWave,        // no "RIFF" at byte 0 or no "WAVE" at byte 8
  kRiffPastEnd,        // the RIFF length reaches past the end of the block
  kChunkPastEnd,       // a chunk's header or data reaches past the end of the block
  kFormatTooShort,     // "fmt " chunk under 14 bytes
  kUnsupportedFormat,  // not a PCM format the mixer plays
  kMissingFormat,
  kMissingData,
};

std::string_view DescribeWaveError(WaveError error);

// A wave's format and its samples, which point into the parsed block.
struct ParsedWave {
  WaveError error = WaveError::kNone;
  WaveFormat format;
  std::span<const uint8_t> samples;

  bool ok() const { return error == WaveError::kNone; }
};

// Finds the format and the samples of a RIFF WAVE block. Chunks are walked from byte 12 while they
// start inside the RIFF length, each followed by a pad byte when its size is odd; the first "fmt "
// and the first "data" count, others are skipped, and the walk ends once both are known. A "fmt "
// chunk of 14 or 15 bytes has no sample width; it is taken as block align / channels.
ParsedWave ParseWave(std::span<const uint8_t> block);

// A PCM RIFF WAVE file: a 16-byte "fmt " chunk, then "data" with the samples and a pad byte when
// their count is odd. A failure when the samples do not fit a RIFF length.
Result<std::vector<uint8_t>> WriteWave(const WaveFormat& format, std::span<const uint8_t> samples);

}  // namespace wz
