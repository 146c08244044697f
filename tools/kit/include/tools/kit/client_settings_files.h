#pragma once

#include <map>
#include <string>
#include <string_view>

namespace wz::tools {

// Writers of the lobby client's and the updater's own texts, each producing exactly the lines
// their readers take (Option.ini, Url.ini and Version.ini have their writers beside their
// readers, in protocol/settings_files).

// String.ini: "nnnn text" lines in rising order, texts already in the language's code page.
std::string WriteClientStrings(const std::map<int, std::string>& entries);

// ATString.ini: "nn text" lines in rising order (the index in two digits, a separator, the text
// from column 4).
std::string WriteUpdaterStrings(const std::map<int, std::string>& entries);

}  // namespace wz::tools
