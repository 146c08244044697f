#include "protocol/settings_files/setting_line.h"

#include <algorithm>

#include "platform/text/text_lines.h"

namespace wz {

SettingLine CutSettingLine(std::string_view line) {
  const std::string_view key_columns = line.substr(0, std::min(line.size(), kSettingKeyColumns));
  return {UpperAscii(TrimBlanks(key_columns)),
          line.size() > kSettingValueColumn ? line.substr(kSettingValueColumn) : std::string_view{}};
}

std::string WriteSettingLine(std::string_view key, std::string_view value) {
  std::string line(key);
  if (line.size() < kSettingKeyColumns) line.resize(kSettingKeyColumns, ' ');
  line += ' ';
  line += value;
  line += "\r\n";
  return line;
}

}  // namespace wz
