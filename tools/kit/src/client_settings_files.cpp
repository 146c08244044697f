#include "tools/kit/client_settings_files.h"

#include <cstdio>

namespace wz::tools {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string NumberedLine(const char* format, int number, const std::string& text) {
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, format, number);
  return prefix + text + std::string(kLineEnd);
}

}  // namespace

std::string WriteClientStrings(const std::map<int, std::string>& entries) {
  std::string text;
  for (const auto& [number, entry] : entries) text += NumberedLine("%04d ", number, entry);
  return text;
}

std::string WriteUpdaterStrings(const std::map<int, std::string>& entries) {
  std::string text;
  for (const auto& [number, entry] : entries) text += NumberedLine("%02d ", number, entry);
  return text;
}

}  // namespace wz::tools
