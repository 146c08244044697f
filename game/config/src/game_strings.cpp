#include "game/config/game_strings.h"

#include <optional>

#include "engine/assets/text_utils.h"
#include "platform/text/text_lines.h"

namespace wz::game {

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
        std::string(WithoutFinalControl(CutToBytes(cp, body, kGameStringBytes)));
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

}  // namespace wz::game
