#include "engine/assets/text_utils.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace wz {

std::string FormatInteger(int32_t value) { return std::to_string(value); }

std::string FormatText(const char* format, ...) {
  char buffer[kMaxTextBytes + 1];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(buffer, sizeof(buffer), format, args);
  va_end(args);
  if (n < 0) return {};
  const size_t length = std::min(static_cast<size_t>(n), kMaxTextBytes);
  return std::string(
      CutToBytes(CodePage::kCp949, std::string_view(buffer, length), kMaxTextBytes));
}

std::string ReplaceText(std::string_view placeholder, std::string_view text,
                        std::string_view replacement, CodePage cp) {
  if (placeholder.empty()) return std::string(CutToBytes(cp, text, kMaxTextBytes));
  std::string result;
  size_t pos = 0;
  while (pos <= text.size() && result.size() <= kMaxTextBytes) {
    const size_t found = text.find(placeholder, pos);
    if (found == std::string_view::npos) {
      result.append(text.substr(pos));
      break;
    }
    result.append(text.substr(pos, found - pos));
    result.append(replacement);
    pos = found + placeholder.size();
  }
  return std::string(CutToBytes(cp, result, kMaxTextBytes));
}

std::string ReplaceNumber(std::string_view placeholder, std::string_view text, int32_t number,
                          CodePage cp) {
  return ReplaceText(placeholder, text, FormatInteger(number), cp);
}

}  // namespace wz
