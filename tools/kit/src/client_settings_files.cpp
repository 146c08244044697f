#include "tools/kit/client_settings_files.h"

#include <cstdio>

namespace wz {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The settings key fills columns 1-8; the value starts at column 10.
std::string SettingLine(std::string_view key, std::string_view value) {
  std::string line(key);
  line.resize(8, ' ');
  line += ' ';
  line += value;
  line += kLineEnd;
  return line;
}

std::string NumberedLine(const char* format, int number, const std::string& text) {
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, format, number);
  return prefix + text + std::string(kLineEnd);
}

}  // namespace

std::string WriteClientOptionFile(const ClientOptions& options) {
  return WriteClientOptions(options);
}

std::string WriteVersionFile(std::string_view version) {
  return std::string(version) + std::string(kLineEnd);
}

std::string WriteUrlFile(const ClientUrls& urls) {
  return SettingLine("NOTICURL", urls.notice) + SettingLine("PAYMTURL", urls.payment) +
         SettingLine("LOBNOTIC", urls.lobby_notice);
}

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

}  // namespace wz
