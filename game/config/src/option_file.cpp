#include "game/config/option_file.h"

#include "engine/assets/text_utils.h"
#include "platform/text/code_page.h"
#include "platform/text/text_lines.h"
#include "platform/text/word_filter.h"

namespace wz {

GameOptions ParseOptionFile(std::string_view text) {
  GameOptions options;
  for (std::string_view line : SplitTextLines(text)) {
    line = line.substr(0, kOptionLineBytes);
    const KeyAndValue words = FirstTwoWords(line);
    if (words.key == "LANGUAGE") {
      std::string letters = LettersOnly(CodePage::kCp949, words.value);
      if (letters.size() > kMaxLanguageBytes) letters.resize(kMaxLanguageBytes);
      options.language = letters.empty() ? GameOptions{}.language : letters;
    } else if (words.key == "ACC3DOPT") {
      options.hardware_3d = ParseLeadingInteger(words.value) == 1;
    }
  }
  return options;
}

std::string WriteOptionFile(const GameOptions& options) {
  std::string text;
  text += "ACC3DOPT ";
  text += options.hardware_3d ? "1" : "0";
  text += "\r\nLANGUAGE ";
  text += options.language;
  text += "\r\n";
  return text;
}

}  // namespace wz
