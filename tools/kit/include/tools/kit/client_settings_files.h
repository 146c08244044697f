#pragma once

#include <map>
#include <string>
#include <string_view>

namespace wz {

// Writers of the lobby client's and the updater's own files. Their readers live with those
// programs; until then the kit keeps the writers here, each producing exactly the lines the
// readers take.

// Option.ini: the six lines the client writes back ("KEY      VALUE": key in columns 1-8, a blank,
// the value from column 10), CR LF.
struct ClientOptions {
  bool help_mode = false;
  int last_level = 0;
  bool hardware_3d = true;
  std::string language = "KOR";
  bool start_dialog = true;
  bool refuse_memos = false;
};
std::string WriteClientOptionFile(const ClientOptions& options);

// Version.ini: one line, the installed version (at most 10 characters).
std::string WriteVersionFile(std::string_view version);

// Url.ini: the three web pages of the login and lobby screens.
struct ClientUrls {
  std::string notice;
  std::string payment;
  std::string lobby_notice;
};
std::string WriteUrlFile(const ClientUrls& urls);

// String.ini: "nnnn text" lines in rising order, texts already in the language's code page.
std::string WriteClientStrings(const std::map<int, std::string>& entries);

// ATString.ini: "nn text" lines in rising order (the index in two digits, a separator, the text
// from column 4).
std::string WriteUpdaterStrings(const std::map<int, std::string>& entries);

}  // namespace wz
