#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace wz::tools {

// Every text of one language folder, in UTF-8 as written in the sources; the kit converts them to
// the language's code page when it writes the files.
struct LanguageTexts {
  std::string_view language;          // folder name: "ENG", "KOR", "JPN"
  std::map<int, std::string> game;    // Image\<L>\GameString.ini
  std::map<int, std::string> client;  // ChatImg\<L>\String.ini
  std::map<int, std::string> updater; // Info\<L>\ATString.ini, entries 2 to 8 (0 and 1 are the
                                      // update server's address, filled in by the kit)
  std::array<std::string, 8> chat_macros;
  std::vector<std::string> forbidden_words;
  // The beginner-level guide pictures of Image\<L>\: their title and their three texts.
  std::string beginner_guide_title;
  std::array<std::string, 3> beginner_guides;
};

// Of a text written in each language, the one of `texts`' language (English for any other).
inline std::string_view InLanguage(const LanguageTexts& texts, std::string_view english,
                                   std::string_view korean, std::string_view japanese) {
  if (texts.language == "KOR") return korean;
  if (texts.language == "JPN") return japanese;
  return english;
}

LanguageTexts EnglishTexts();
LanguageTexts KoreanTexts();
LanguageTexts JapaneseTexts();

}  // namespace wz::tools
