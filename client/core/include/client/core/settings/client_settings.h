#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"
#include "platform/text/text_lines.h"
#include "protocol/settings_files/chat_macros_file.h"
#include "protocol/settings_files/option_file.h"
#include "protocol/settings_files/url_file.h"

namespace wz::client {

// The small text files of the install folder that the client reads at start.

// Option.ini as the client takes it: the file's own reading, refused for a LASTLEVL that is not
// a number, with the blanks around LANGUAGE's three columns trimmed.
Result<ClientOptions> ParseClientOptions(std::string_view text);

// Version.ini: its last line, trimmed (sent with the login, at most 10 characters there).
std::string ParseClientVersion(std::string_view text);

// String.ini: "nnnn text" lines; the table reaches the highest number + 1 and entries without a
// line stay empty. A number that is not a number is an error.
inline constexpr size_t kMaxClientStringNumber = 9999;
Result<std::vector<std::string>> ParseClientStrings(std::string_view text);

// The faces of a language (names in UTF-8): forms and most texts, server-button captions, and the
// lobby and room chat windows. Empty for an unknown language.
struct FontSpec {
  std::string face;
  int size = 0;
};
struct LanguageFonts {
  FontSpec main;
  FontSpec second;
  FontSpec third;
};
std::optional<LanguageFonts> FontsOfLanguage(std::string_view language);
// The face the forms give their own text boxes and labels over their form's font: "MS UI Gothic"
// for JPN, the main font's face for ENG; none (they keep the form's) for the other languages.
std::optional<std::string> WidgetFaceOfLanguage(std::string_view language);

}  // namespace wz::client
