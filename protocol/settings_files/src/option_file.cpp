#include "protocol/settings_files/option_file.h"

#include "platform/text/text_lines.h"
#include "protocol/settings_files/setting_line.h"

namespace wz {

namespace {

constexpr size_t kLanguageColumns = 3;

OptionLine CutLine(std::string_view line, OptionLineRule rule) {
  if (rule == OptionLineRule::kWords) {
    const KeyAndValue words = FirstTwoWords(line.substr(0, kOptionWordLineBytes));
    return {std::string(words.key), words.value};
  }
  SettingLine setting = CutSettingLine(line);
  return {std::move(setting.key), setting.value};
}

bool FlagOf(std::string_view value) { return value.substr(0, 1) == "1"; }

}  // namespace

std::vector<OptionLine> OptionLines(std::string_view text, OptionLineRule rule) {
  std::vector<OptionLine> lines;
  for (std::string_view line : SplitTextLines(text)) lines.push_back(CutLine(line, rule));
  return lines;
}

OptionFileContent ReadOptionFile(std::string_view text) {
  OptionFileContent content;
  ClientOptions& options = content.options;
  for (const OptionLine& line : OptionLines(text, OptionLineRule::kColumns)) {
    if (line.key == "HELPMODE") {
      options.help_mode = FlagOf(line.value);
    } else if (line.key == "LASTLEVL") {
      const std::string_view digit = line.value.substr(0, 1);
      if (digit.empty() || digit[0] < '0' || digit[0] > '9') {
        content.unreadable_level = true;
      } else {
        options.last_level = static_cast<uint8_t>(digit[0] - '0');
      }
    } else if (line.key == "ACC3DOPT") {
      options.acc_3d = FlagOf(line.value);
    } else if (line.key == "LANGUAGE") {
      options.language = UpperAscii(line.value.substr(0, kLanguageColumns));
    } else if (line.key == "STARTOPT") {
      options.start_dialog = FlagOf(line.value);
    } else if (line.key == "OFFRMEMO") {
      options.refuse_memos = FlagOf(line.value);
    }
  }
  return content;
}

std::string WriteOptionFile(const ClientOptions& options) {
  const auto flag = [](bool on) { return on ? "1" : "0"; };
  return WriteSettingLine("HELPMODE", flag(options.help_mode)) +
         WriteSettingLine("LASTLEVL", std::to_string(options.last_level)) +
         WriteSettingLine("ACC3DOPT", flag(options.acc_3d)) +
         WriteSettingLine("LANGUAGE", options.language) +
         WriteSettingLine("STARTOPT", flag(options.start_dialog)) +
         WriteSettingLine("OFFRMEMO", flag(options.refuse_memos));
}

}  // namespace wz
