#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sound/wave_format.h"

namespace wz::wave_fixtures {

inline void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
inline void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The bytes of a "fmt " chunk cut or padded to `length` (14 leaves out the sample width).
inline std::vector<uint8_t> FormatBytes(const WaveFormat& f, size_t length = 16) {
  std::vector<uint8_t> out;
  PutU16(out, f.format_tag);
  PutU16(out, f.channels);
  PutU32(out, f.samples_per_second);
  PutU32(out, f.average_bytes_per_second);
  PutU16(out, f.block_align);
  PutU16(out, f.bits_per_sample);
  out.resize(length, 0);
  return out;
}

struct Chunk {
  Chunk(std::string chunk_id, std::vector<uint8_t> chunk_data,
        std::optional<uint32_t> size_override = std::nullopt, bool pad_odd = true)
      : id(std::move(chunk_id)),
        data(std::move(chunk_data)),
        declared_size(size_override),
        pad(pad_odd) {}

  std::string id;
  std::vector<uint8_t> data;
  std::optional<uint32_t> declared_size;  // a size other than the data's
  bool pad;                               // write the pad byte after odd data
};

// A RIFF file of `chunks`; its length field counts what follows it unless `riff_length` is given.
inline std::vector<uint8_t> Riff(const std::vector<Chunk>& chunks,
                                 std::optional<uint32_t> riff_length = std::nullopt,
                                 const std::string& form = "WAVE") {
  std::vector<uint8_t> body(form.begin(), form.end());
  for (const Chunk& chunk : chunks) {
    body.insert(body.end(), chunk.id.begin(), chunk.id.end());
    PutU32(body, chunk.declared_size.value_or(static_cast<uint32_t>(chunk.data.size())));
    body.insert(body.end(), chunk.data.begin(), chunk.data.end());
    if (chunk.pad && chunk.data.size() % 2 == 1) body.push_back(0);
  }
  std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
  PutU32(out, riff_length.value_or(static_cast<uint32_t>(body.size())));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

}  // namespace wz::wave_fixtures
