#include "game/config/game_strings.h"

#include <optional>

#include "engine/assets/text_utils.h"
#include "platform/text/text_lines.h"

namespace wz {

namespace {

constexpr size_t kGameStringLineBytes = 299;
constexpr size_t kGameStringTextOffset = 5;

// A line's number: its first word must begin with digits (after an optional sign).
std::optional<int32_t> LineNumber(std::string_view word) {
  const size_t digits_at = !word.empty() && (word[0] == '-' || word[0] == '+') ? 1 : 0;
  if (digits_at >= word.size() || word[digits_at] < '0' || word[digits_at] > '9') {
    return std::nullopt;
  }
  return ParseLeadingInteger(word);
}

std::string WithoutFinalControl(std::string_view text) {
  if (!text.empty() && static_cast<unsigned char>(text.back()) < 32) text.remove_suffix(1);
  return std::string(text);
}

}  // namespace

void ParseGameStrings(std::string_view text, CodePage cp, GameStrings& strings) {
  std::optional<int32_t> previous;
  for (std::string_view line : SplitTextLines(text)) {
    line = line.substr(0, kGameStringLineBytes);
    const std::optional<int32_t> number = LineNumber(FirstTwoWords(line).key);
    if (!number) continue;
    const bool rising = previous ? *number > *previous : *number >= 0;
    previous = number;
    if (!rising || *number < 0 || *number >= static_cast<int32_t>(kGameStringCount)) continue;
    const std::string_view body =
        line.size() > kGameStringTextOffset ? line.substr(kGameStringTextOffset) : "";
    strings[static_cast<size_t>(*number)] =
        WithoutFinalControl(CutToBytes(cp, body, kGameStringBytes));
  }
}

std::string WriteGameStrings(const std::map<int, std::string>& entries) {
  std::string text;
  for (const auto& [number, entry] : entries) {
    text += FormatText("%04d ", number);
    text += entry;
    text += "\r\n";
  }
  return text;
}

ChatMacros ParseChatMacros(std::string_view text, CodePage cp) {
  ChatMacros macros;
  const auto lines = SplitTextLines(text);
  for (size_t i = 0; i < kChatMacroCount && i < lines.size(); ++i) {
    macros[i] = WithoutFinalControl(CutToBytes(cp, lines[i], kChatMacroBytes));
  }
  return macros;
}

std::string WriteChatMacros(const ChatMacros& macros) {
  std::string text;
  for (const std::string& macro : macros) {
    text += macro;
    text += "\r\n";
  }
  return text;
}

}  // namespace wz
