#include "client/core/settings/client_settings.h"

#include <charconv>

namespace wz {
namespace {

constexpr size_t kKeyColumns = 8;
constexpr size_t kValueColumn = 9;  // 0-based: column 10

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::string KeyOf(std::string_view line) {
  return UpperAscii(TrimBlanks(line.substr(0, std::min(line.size(), kKeyColumns))));
}

std::string_view ValueOf(std::string_view line) {
  return line.size() > kValueColumn ? line.substr(kValueColumn) : std::string_view{};
}

bool FlagOf(std::string_view line) { return ValueOf(line).substr(0, 1) == "1"; }

std::string OptionLine(std::string_view key, std::string_view value) {
  std::string line(key);
  line += ' ';
  line += value;
  line += "\r\n";
  return line;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> SplitSettingsLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

Parsed<ClientOptions> ParseClientOptions(std::string_view text) {
  ClientOptions options;
  for (std::string_view line : SplitSettingsLines(text)) {
    const std::string key = KeyOf(line);
    if (key == "HELPMODE") {
      options.help_mode = FlagOf(line);
    } else if (key == "LASTLEVL") {
      const std::string_view digit = ValueOf(line).substr(0, 1);
      if (digit.empty() || digit[0] < '0' || digit[0] > '9') {
        return {std::nullopt, "Option.ini: LASTLEVL is not a number."};
      }
      options.last_level = static_cast<uint8_t>(digit[0] - '0');
    } else if (key == "ACC3DOPT") {
      options.acc_3d = FlagOf(line);
    } else if (key == "LANGUAGE") {
      options.language = UpperAscii(TrimBlanks(ValueOf(line).substr(0, 3)));
    } else if (key == "STARTOPT") {
      options.start_dialog = FlagOf(line);
    } else if (key == "OFFRMEMO") {
      options.refuse_memos = FlagOf(line);
    }
  }
  return {options, {}};
}

std::string WriteClientOptions(const ClientOptions& options) {
  const auto flag = [](bool on) { return on ? "1" : "0"; };
  return OptionLine("HELPMODE", flag(options.help_mode)) +
         OptionLine("LASTLEVL", std::to_string(options.last_level)) +
         OptionLine("ACC3DOPT", flag(options.acc_3d)) + OptionLine("LANGUAGE", options.language) +
         OptionLine("STARTOPT", flag(options.start_dialog)) +
         OptionLine("OFFRMEMO", flag(options.refuse_memos));
}

ClientUrls ParseClientUrls(std::string_view text) {
  constexpr size_t kMaxUrlLength = 80;
  ClientUrls urls;
  for (std::string_view line : SplitSettingsLines(text)) {
    const std::string key = KeyOf(line);
    const std::string value(TrimBlanks(ValueOf(line).substr(0, kMaxUrlLength)));
    if (key == "NOTICURL") urls.notice = value;
    if (key == "PAYMTURL") urls.payment = value;
    if (key == "LOBNOTIC") urls.lobby_notice = value;
  }
  return urls;
}

std::string ParseClientVersion(std::string_view text) {
  const std::vector<std::string_view> lines = SplitSettingsLines(text);
  return lines.empty() ? std::string() : std::string(TrimBlanks(lines.back()));
}

Parsed<std::vector<std::string>> ParseClientStrings(std::string_view text) {
  std::vector<std::string> table;
  for (std::string_view line : SplitSettingsLines(text)) {
    if (TrimBlanks(line).empty()) continue;
    const std::string_view digits = TrimBlanks(line.substr(0, std::min<size_t>(line.size(), 4)));
    size_t number = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() ||
        number > kMaxClientStringNumber) {
      return {std::nullopt, "String.ini: a line does not begin with a number."};
    }
    if (table.size() <= number) table.resize(number + 1);
    table[number] = std::string(TrimBlanks(line.size() > 5 ? line.substr(5) : std::string_view{}));
  }
  return {std::move(table), {}};
}

ClientChatMacros ParseClientChatMacros(std::string_view text) {
  ClientChatMacros macros;
  const std::vector<std::string_view> lines = SplitSettingsLines(text);
  for (size_t i = 0; i < macros.size() && i < lines.size(); ++i) macros[i] = lines[i];
  return macros;
}

std::string WriteClientChatMacros(const ClientChatMacros& macros) {
  std::string text;
  for (const std::string& macro : macros) text += macro + "\r\n";
  return text;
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

}  // namespace wz
