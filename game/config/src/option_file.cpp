#include "game/config/option_file.h"

#include "platform/text/code_page.h"
#include "platform/text/text_lines.h"
#include "platform/text/word_filter.h"
#include "protocol/settings_files/option_file.h"

namespace wz::game {

GameOptions ParseOptionFile(std::string_view text) {
  GameOptions options;
  for (const OptionLine& line : OptionLines(text, OptionLineRule::kWords)) {
    if (line.key == "LANGUAGE") {
      std::string letters = LettersOnly(CodePage::kCp949, line.value);
      if (letters.size() > kMaxLanguageBytes) letters.resize(kMaxLanguageBytes);
      options.language = letters.empty() ? GameOptions{}.language : letters;
    } else if (line.key == "ACC3DOPT") {
      options.hardware_3d = ParseLeadingInteger(line.value) == 1;
    }
  }
  return options;
}

}  // namespace wz::game
