#include "client/core/settings/client_settings.h"

#include <charconv>

#include "protocol/settings_files/version_file.h"

namespace wz::client {

Result<ClientOptions> ParseClientOptions(std::string_view text) {
  OptionFileContent content = ReadOptionFile(text);
  if (!content.error.empty()) return Result<ClientOptions>::Failure(std::move(content.error));
  content.options.language = std::string(TrimBlanks(content.options.language));
  return std::move(content.options);
}

std::string ParseClientVersion(std::string_view text) {
  return std::string(TrimBlanks(LastVersionLine(text)));
}

Result<std::vector<std::string>> ParseClientStrings(std::string_view text) {
  std::vector<std::string> table;
  for (std::string_view line : SplitTextLines(text)) {
    if (TrimBlanks(line).empty()) continue;
    const std::string_view digits = TrimBlanks(line.substr(0, std::min<size_t>(line.size(), 4)));
    size_t number = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() ||
        number > kMaxClientStringNumber) {
      return Result<std::vector<std::string>>::Failure(
          "String.ini: a line does not begin with a number.");
    }
    if (table.size() <= number) table.resize(number + 1);
    table[number] = std::string(TrimBlanks(line.size() > 5 ? line.substr(5) : std::string_view{}));
  }
  return table;
}

std::optional<LanguageFonts> FontsOfLanguage(std::string_view language) {
  if (language.empty() || language == "KOR") {
    return LanguageFonts{{"굴림", 9}, {"굴림", 12}, {"굴림체", 9}};
  }
  if (language == "JPN") {
    return LanguageFonts{{"MS UI Gothic", 9}, {"MS UI Gothic", 12}, {"MS UI Gothic", 9}};
  }
  if (language == "ENG") {
    // A proportional sans, the game's own: body text in a typewriter face read as unfinished
    // beside headings and pictures in a sans.
    return LanguageFonts{{"Arial", 9}, {"Arial", 12}, {"Arial", 9}};
  }
  return std::nullopt;
}

std::optional<std::string> WidgetFaceOfLanguage(std::string_view language) {
  if (language == "JPN") return "MS UI Gothic";
  if (language == "ENG") return FontsOfLanguage(language)->main.face;
  return std::nullopt;
}

}  // namespace wz::client
