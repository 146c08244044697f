#pragma once

#include <string>
#include <string_view>

namespace wz {

// Option.ini and Url.ini hold one setting a line as the lobby client writes them: the key in
// columns 1-8, one blank, the value from column 10.
inline constexpr size_t kSettingKeyColumns = 8;
inline constexpr size_t kSettingValueColumn = 9;  // 0-based: column 10

struct SettingLine {
  std::string key;         // columns 1-8 without blanks, upper-cased
  std::string_view value;  // from column 10 to the line's end
};
SettingLine CutSettingLine(std::string_view line);

// The key padded to column 9, the value, CR LF.
std::string WriteSettingLine(std::string_view key, std::string_view value);

}  // namespace wz
