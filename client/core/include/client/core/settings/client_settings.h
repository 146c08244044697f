#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wz {

// The small text files of the install folder that the client reads at start: each line holds a
// key in columns 1-8, one blank and its value from column 10.

// Option.ini: the six options every program of the install reads; the client writes it back.
struct ClientOptions {
  bool help_mode = false;   // HELPMODE: carried over, used by nothing else
  uint8_t last_level = 0;   // LASTLEVL: level 0..9 of the last room made
  bool acc_3d = false;      // ACC3DOPT: the game's 3D acceleration
  std::string language;     // LANGUAGE: "KOR", "JPN", "ENG"; empty read as "KOR"
  bool start_dialog = false;  // STARTOPT: the beginner dialog over the lobby
  bool refuse_memos = false;  // OFFRMEMO

  bool operator==(const ClientOptions&) const = default;
};

// A settings file's content or what is wrong with it.
template <typename T>
struct Parsed {
  std::optional<T> value;
  std::string error;
};

// Every line is read, the last one with a key wins, other keys are ignored; keys and LANGUAGE's
// value compare in upper case. A LASTLEVL that is not one digit is an error.
Parsed<ClientOptions> ParseClientOptions(std::string_view text);
// Exactly the six lines, CR LF each.
std::string WriteClientOptions(const ClientOptions& options);

// Url.ini: the notice page of the login screen, the payment page and the lobby's notice page.
struct ClientUrls {
  std::string notice;        // NOTICURL
  std::string payment;       // PAYMTURL
  std::string lobby_notice;  // LOBNOTIC
};
ClientUrls ParseClientUrls(std::string_view text);

// Version.ini: its last line, trimmed (sent with the login, at most 10 characters there).
std::string ParseClientVersion(std::string_view text);

// String.ini: "nnnn text" lines; the table reaches the highest number + 1 and entries without a
// line stay empty. A number that is not a number is an error.
inline constexpr size_t kMaxClientStringNumber = 9999;
Parsed<std::vector<std::string>> ParseClientStrings(std::string_view text);

// ChatMessage.ini: up to eight macros, one a line; written back as exactly eight lines.
inline constexpr size_t kClientChatMacroCount = 8;
using ClientChatMacros = std::array<std::string, kClientChatMacroCount>;
ClientChatMacros ParseClientChatMacros(std::string_view text);
std::string WriteClientChatMacros(const ClientChatMacros& macros);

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

// Splits a text into lines at LF, dropping a CR before it.
std::vector<std::string_view> SplitSettingsLines(std::string_view text);
std::string_view TrimBlanks(std::string_view text);

}  // namespace wz
