#include "protocol/start_ini/start_ini_fields.h"

#include "platform/text/text_lines.h"

namespace wz {

void SplitFields(std::string_view line, std::span<std::string> fields, size_t field_buffer_bytes,
                 CodePage cp) {
  for (std::string& field : fields) field.clear();
  if (fields.empty()) return;
  bool in_quotes = false;
  bool after_separator = true;
  size_t index = 0;
  for (const char c : line) {
    if (index >= fields.size()) break;
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0) break;  // the end of a C string line
    if (byte == '"') {
      if (in_quotes) {
        ++index;
        after_separator = true;
        in_quotes = false;
      } else {
        in_quotes = true;
      }
    } else if (in_quotes) {
      fields[index] += c;
      after_separator = false;
    } else if (byte == ' ' || (byte >= 1 && byte <= 31)) {
      if (!after_separator) {
        ++index;
        after_separator = true;
      }
    } else {
      fields[index] += c;
      after_separator = false;
    }
  }
  const size_t max_bytes = field_buffer_bytes == 0 ? 0 : field_buffer_bytes - 1;
  for (std::string& field : fields) {
    if (field.size() > max_bytes) field = std::string(CutToBytes(cp, field, max_bytes));
  }
}

std::vector<StartIniFields> SplitStartIni(std::string_view text, CodePage cp) {
  std::vector<StartIniFields> lines;
  for (std::string_view line : SplitTextLines(text)) {
    StartIniFields& fields = lines.emplace_back();
    SplitFields(line.substr(0, kStartLineBytes), fields, kFieldBufferBytes, cp);
  }
  return lines;
}

}  // namespace wz
