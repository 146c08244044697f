#pragma once

#include <map>
#include <string>
#include <string_view>

#include "client/core/settings/client_settings.h"

namespace wz {

// Writers of the lobby client's and the updater's own files, each producing exactly the lines
// their readers take.

// Option.ini and Url.ini are written with the client's own records (client/core), so the kit
// writes exactly what the client reads.
std::string WriteClientOptionFile(const ClientOptions& options);
std::string WriteUrlFile(const ClientUrls& urls);

// Version.ini: one line, the installed version (at most 10 characters).
std::string WriteVersionFile(std::string_view version);

// String.ini: "nnnn text" lines in rising order, texts already in the language's code page.
std::string WriteClientStrings(const std::map<int, std::string>& entries);

// ATString.ini: "nn text" lines in rising order (the index in two digits, a separator, the text
// from column 4).
std::string WriteUpdaterStrings(const std::map<int, std::string>& entries);

}  // namespace wz
