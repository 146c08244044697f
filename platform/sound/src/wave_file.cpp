#include "platform/sound/wave_file.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/base/byte_codec.h"

namespace wz {
namespace {

constexpr size_t kRiffHeaderBytes = 12;
constexpr size_t kChunkHeaderBytes = 8;
constexpr uint32_t kMinFormatBytes = 14;
constexpr uint32_t kFullFormatBytes = 16;

ParsedWave Failed(WaveError error) {
  ParsedWave result;
  result.error = error;
  return result;
}

// Reads the wave-format record at the start of a "fmt " chunk of at least 14 bytes.
WaveFormat ReadFormat(std::span<const uint8_t> chunk) {
  LittleEndianReader reader(chunk);
  WaveFormat format;
  reader.ReadU16(format.format_tag);
  reader.ReadU16(format.channels);
  reader.ReadU32(format.samples_per_second);
  reader.ReadU32(format.average_bytes_per_second);
  reader.ReadU16(format.block_align);
  if (chunk.size() >= kFullFormatBytes) {
    reader.ReadU16(format.bits_per_sample);
  } else if (format.channels != 0) {
    const uint32_t width = uint32_t{format.block_align} / format.channels * 8;
    format.bits_per_sample = static_cast<uint16_t>(std::min<uint32_t>(width, 0xFFFF));
  }
  return format;
}

}  // namespace

std::string_view DescribeWaveError(WaveError error) {
  switch (error) {
    case WaveError::kNone:
      return "valid wave";
    case WaveError::kNotRiffWave:
      return "not a RIFF WAVE file";
    case WaveError::kRiffPastEnd:
      return "RIFF length reaches past the end of the file";
    case WaveError::kChunkPastEnd:
      return "a chunk reaches past the end of the file";
    case WaveError::kFormatTooShort:
      return "format chunk shorter than 14 bytes";
    case WaveError::kUnsupportedFormat:
      return "not a playable PCM format";
    case WaveError::kMissingFormat:
      return "no format chunk";
    case WaveError::kMissingData:
      return "no data chunk";
  }
  return "unknown wave error";
}

ParsedWave ParseWave(std::span<const uint8_t> block) {
  LittleEndianReader header(block);
  std::string riff;
  uint32_t riff_length = 0;
  std::string wave;
  if (!header.ReadFourCc(riff) || !header.ReadU32(riff_length) || !header.ReadFourCc(wave) ||
      riff != "RIFF" || wave != "WAVE") {
    return Failed(WaveError::kNotRiffWave);
  }
  const uint64_t riff_end = uint64_t{riff_length} + 8;
  if (riff_end > block.size()) return Failed(WaveError::kRiffPastEnd);

  ParsedWave result;
  bool have_format = false;
  bool have_samples = false;
  uint64_t position = kRiffHeaderBytes;
  while (position < riff_end) {
    // position < riff_end <= block.size(), so the subspan is inside the block.
    LittleEndianReader chunk_header(block.subspan(static_cast<size_t>(position)));
    std::string chunk_id;
    uint32_t chunk_size = 0;
    if (!chunk_header.ReadFourCc(chunk_id) || !chunk_header.ReadU32(chunk_size)) {
      return Failed(WaveError::kChunkPastEnd);
    }
    const uint64_t data_start = position + kChunkHeaderBytes;
    if (data_start + chunk_size > block.size()) return Failed(WaveError::kChunkPastEnd);
    const std::span<const uint8_t> data =
        block.subspan(static_cast<size_t>(data_start), chunk_size);

    if (chunk_id == "fmt " && !have_format) {
      if (chunk_size < kMinFormatBytes) return Failed(WaveError::kFormatTooShort);
      result.format = ReadFormat(data);
      if (!CheckPlayableFormat(result.format).empty()) return Failed(WaveError::kUnsupportedFormat);
      have_format = true;
      if (have_samples) return result;
    } else if (chunk_id == "data" && !have_samples) {
      result.samples = data;
      have_samples = true;
      if (have_format) return result;
    }
    position = data_start + chunk_size + (chunk_size & 1);
  }
  return Failed(have_format ? WaveError::kMissingData : WaveError::kMissingFormat);
}

std::vector<uint8_t> WriteWave(const WaveFormat& format, std::span<const uint8_t> samples) {
  constexpr uint64_t kFixedBytes = 4 + kChunkHeaderBytes + kFullFormatBytes + kChunkHeaderBytes;
  const uint64_t pad = samples.size() & 1;
  const uint64_t riff_length = kFixedBytes + samples.size() + pad;
  if (riff_length > std::numeric_limits<uint32_t>::max()) {
    throw std::length_error("wave samples too long for a RIFF file");
  }
  std::vector<uint8_t> out;
  out.reserve(static_cast<size_t>(riff_length) + 8);
  LittleEndianWriter writer(out);
  writer.WriteFourCc("RIFF");
  writer.WriteU32(static_cast<uint32_t>(riff_length));
  writer.WriteFourCc("WAVE");
  writer.WriteFourCc("fmt ");
  writer.WriteU32(kFullFormatBytes);
  writer.WriteU16(format.format_tag);
  writer.WriteU16(format.channels);
  writer.WriteU32(format.samples_per_second);
  writer.WriteU32(format.average_bytes_per_second);
  writer.WriteU16(format.block_align);
  writer.WriteU16(format.bits_per_sample);
  writer.WriteFourCc("data");
  writer.WriteU32(static_cast<uint32_t>(samples.size()));
  writer.WriteBytes(samples);
  if (pad != 0) writer.WriteU8(0);
  return out;
}

}  // namespace wz
