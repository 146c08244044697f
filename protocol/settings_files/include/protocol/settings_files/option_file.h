#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wz {

// Option.ini in the install folder: the user's options. The lobby client writes it as exactly six
// lines (HELPMODE, LASTLEVL, ACC3DOPT, LANGUAGE, STARTOPT, OFFRMEMO, in this order, each "KEY
// value" with CR LF); the client, the game and the updater read it.
struct ClientOptions {
  bool help_mode = false;   // HELPMODE: carried over, used by nothing else
  uint8_t last_level = 0;   // LASTLEVL: level 0..9 of the last room made
  bool acc_3d = false;      // ACC3DOPT: the game's 3D acceleration
  std::string language;     // LANGUAGE: "KOR", "JPN", "ENG"; empty read as "KOR"
  bool start_dialog = false;  // STARTOPT: the beginner dialog over the lobby
  bool refuse_memos = false;  // OFFRMEMO

  bool operator==(const ClientOptions&) const = default;
};

// How a reader cuts a line into its key and value.
enum class OptionLineRule : uint8_t {
  // As written: the key in columns 1-8, compared in upper case, the value from column 10.
  kColumns,
  // Lenient, as the game reads: the line cut to kOptionWordLineBytes, its first two words
  // (separated by blanks or tabs) the key, compared as written, and the value.
  kWords,
};
inline constexpr size_t kOptionWordLineBytes = 254;

struct OptionLine {
  std::string key;
  std::string_view value;
};
// Every line of the file, in order, cut by the rule.
std::vector<OptionLine> OptionLines(std::string_view text, OptionLineRule rule);

struct OptionFileContent {
  ClientOptions options;
  // A LASTLEVL that is not a number was met; the options are read on regardless.
  bool unreadable_level = false;
};
// The six options as the file is written (OptionLineRule::kColumns): every line is read, the last
// one with a key wins and other keys are ignored; a flag is on when its value begins with "1";
// LASTLEVL is its value's first character, a digit; LANGUAGE is the value's first three
// characters, upper-cased. A LASTLEVL line that is not a digit leaves the level as it was and sets
// `unreadable_level` (the client refuses such a file; a reader of the language alone reads on).
OptionFileContent ReadOptionFile(std::string_view text);

// Exactly the six lines.
std::string WriteOptionFile(const ClientOptions& options);

}  // namespace wz
