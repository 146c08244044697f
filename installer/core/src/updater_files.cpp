#include "installer/updater_files.h"

#include <algorithm>

namespace wz {

namespace {

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    visit(line);
    start = end + 1;
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

UpdaterTextsResult ParseUpdaterTexts(std::string_view text) {
  UpdaterTextsResult result;
  int line_number = 0;
  ForEachLine(text, [&](std::string_view line) {
    ++line_number;
    if (!result.error.empty() || Trim(line).empty()) return;
    if (line.size() >= 2 && line[0] == '-' && IsDigit(line[1])) return;
    if (line.size() < 2 || !IsDigit(line[0]) || !IsDigit(line[1])) {
      result.error = "line " + std::to_string(line_number) + " of ATString.ini has no number";
      return;
    }
    const size_t index = static_cast<size_t>((line[0] - '0') * 10 + (line[1] - '0'));
    result.texts[index] = std::string(Trim(line.size() > 3 ? line.substr(3) : std::string_view{}));
  });
  return result;
}

std::string ReadOptionLanguage(std::string_view option_file) {
  std::string language;
  ForEachLine(option_file, [&](std::string_view line) {
    if (line.size() < 8) return;
    std::string key(line.substr(0, 8));
    std::transform(key.begin(), key.end(), key.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    if (key != "LANGUAGE") return;
    language = std::string(line.size() > 9 ? line.substr(9, 3) : std::string_view{});
    std::transform(language.begin(), language.end(), language.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
  });
  return language;
}

std::string LastLine(std::string_view text) {
  std::string last;
  ForEachLine(text, [&](std::string_view line) { last = std::string(line); });
  return last;
}

bool IsSafeVersion(std::string_view version) {
  return std::all_of(version.begin(), version.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsDigit(c) || c == '.' || c == '-' ||
           c == '_';
  });
}

}  // namespace wz
