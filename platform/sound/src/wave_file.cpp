#include "platform/sound/wave_file.h"

#include <algorithm>
#include <limits>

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

// A four-character code such as "RIFF"; empty when the bytes end first.
std::string_view ReadFourCc(ByteReader& reader) {
  const std::span<const uint8_t> code = reader.Bytes(4);
  return {reinterpret_cast<const char*>(code.data()), code.size()};
}

void WriteFourCc(ByteWriter& writer, std::string_view code) {
  writer.Bytes({reinterpret_cast<const uint8_t*>(code.data()), code.size()});
}

// Reads the wave-format record at the start of a "fmt " chunk of at least 14 bytes.
WaveFormat ReadFormat(std::span<const uint8_t> chunk) {
  ByteReader reader(chunk);
  WaveFormat format;
  format.format_tag = reader.U16();
  format.channels = reader.U16();
  format.samples_per_second = reader.U32();
  format.average_bytes_per_second = reader.U32();
  format.block_align = reader.U16();
  if (chunk.size() >= kFullFormatBytes) {
    format.bits_per_sample = reader.U16();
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
  ByteReader header(block);
  const std::string_view riff = ReadFourCc(header);
  const uint32_t riff_length = header.U32();
  const std::string_view wave = ReadFourCc(header);
  if (!header.Ok() || riff != "RIFF" || wave != "WAVE") return Failed(WaveError::kNotRiffWave);
  const uint64_t riff_end = uint64_t{riff_length} + 8;
  if (riff_end > block.size()) return Failed(WaveError::kRiffPastEnd);

  ParsedWave result;
  bool have_format = false;
  bool have_samples = false;
  uint64_t position = kRiffHeaderBytes;
  while (position < riff_end) {
    // position < riff_end <= block.size(), so the subspan is inside the block.
    ByteReader chunk_header(block.subspan(static_cast<size_t>(position)));
    const std::string_view chunk_id = ReadFourCc(chunk_header);
    const uint32_t chunk_size = chunk_header.U32();
    if (!chunk_header.Ok()) return Failed(WaveError::kChunkPastEnd);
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

Result<std::vector<uint8_t>> WriteWave(const WaveFormat& format, std::span<const uint8_t> samples) {
  constexpr uint64_t kFixedBytes = 4 + kChunkHeaderBytes + kFullFormatBytes + kChunkHeaderBytes;
  const uint64_t pad = samples.size() & 1;
  const uint64_t riff_length = kFixedBytes + samples.size() + pad;
  if (riff_length > std::numeric_limits<uint32_t>::max()) {
    return Result<std::vector<uint8_t>>::Failure("wave samples too long for a RIFF file");
  }
  ByteWriter writer(static_cast<size_t>(riff_length) + 8);
  WriteFourCc(writer, "RIFF");
  writer.U32(static_cast<uint32_t>(riff_length));
  WriteFourCc(writer, "WAVE");
  WriteFourCc(writer, "fmt ");
  writer.U32(kFullFormatBytes)
      .U16(format.format_tag)
      .U16(format.channels)
      .U32(format.samples_per_second)
      .U32(format.average_bytes_per_second)
      .U16(format.block_align)
      .U16(format.bits_per_sample);
  WriteFourCc(writer, "data");
  writer.U32(static_cast<uint32_t>(samples.size())).Bytes(samples);
  if (pad != 0) writer.U8(0);
  return Result<std::vector<uint8_t>>(writer.Take());
}

}  // namespace wz
