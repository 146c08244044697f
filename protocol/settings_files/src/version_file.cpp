#include "protocol/settings_files/version_file.h"

#include <vector>

#include "platform/text/text_lines.h"

namespace wz {

std::string_view LastVersionLine(std::string_view text) {
  const std::vector<std::string_view> lines = SplitTextLines(text);
  return lines.empty() ? std::string_view{} : lines.back();
}

std::string WriteVersionFile(std::string_view version) {
  return std::string(version) + "\r\n";
}

}  // namespace wz
