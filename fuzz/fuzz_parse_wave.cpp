#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/sound/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> block(data, size);
  const wz::ParsedWave wave = wz::ParseWave(block);
  if (!wave.ok()) return 0;
  if (!wave.samples.empty() &&
      (wave.samples.data() < data || wave.samples.data() + wave.samples.size() > data + size)) {
    __builtin_trap();
  }
  if (!wz::CheckPlayableFormat(wave.format).empty()) __builtin_trap();
  // What the writer makes of a parsed wave parses back to the same wave.
  // A parsed wave always fits a RIFF length, so writing it never fails.
  const std::vector<uint8_t> written = wz::WriteWave(wave.format, wave.samples).Value();
  const wz::ParsedWave again = wz::ParseWave(written);
  if (!again.ok() || !(again.format == wave.format) ||
      !std::equal(again.samples.begin(), again.samples.end(), wave.samples.begin(),
                  wave.samples.end())) {
    __builtin_trap();
  }
  return 0;
}
