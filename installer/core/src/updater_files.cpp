#include "installer/updater_files.h"

#include <algorithm>

#include "platform/text/text_lines.h"

namespace wz::installer {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Result<UpdaterTexts> ParseUpdaterTexts(std::string_view text) {
  UpdaterTexts texts;
  int line_number = 0;
  for (std::string_view line : SplitTextLines(text)) {
    ++line_number;
    if (TrimBlanks(line).empty()) continue;
    if (line.size() >= 2 && line[0] == '-' && IsDigit(line[1])) continue;
    if (line.size() < 2 || !IsDigit(line[0]) || !IsDigit(line[1])) {
      return Result<UpdaterTexts>::Failure("line " + std::to_string(line_number) +
                                           " of ATString.ini has no number");
    }
    const size_t index = static_cast<size_t>((line[0] - '0') * 10 + (line[1] - '0'));
    texts[index] =
        std::string(TrimBlanks(line.size() > 3 ? line.substr(3) : std::string_view{}));
  }
  return texts;
}

bool IsSafeVersion(std::string_view version) {
  return std::all_of(version.begin(), version.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsDigit(c) || c == '.' || c == '-' ||
           c == '_';
  });
}

}  // namespace wz::installer
