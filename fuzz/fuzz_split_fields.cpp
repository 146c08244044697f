#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/text_utils.h"
#include "protocol/start_ini/start_ini_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte picks the field buffer size, the rest is the line.
  const size_t buffer_bytes = data[0] % 80;
  const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);
  std::array<std::string, 6> fields;
  wz::SplitFields(line, fields, buffer_bytes);
  for (const std::string& field : fields) {
    if (buffer_bytes > 0 && field.size() >= buffer_bytes) __builtin_trap();
    if (field.find('"') != std::string::npos) __builtin_trap();
  }
  wz::ReplaceText("{id}", line, line);
  return 0;
}
