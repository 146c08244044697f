#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "platform/text/code_page.h"
// The chat macros of Info\<LANGUAGE>\ChatMessage.ini, which the game reads beside these texts.
#include "protocol/settings_files/chat_macros_file.h"

namespace wz::game {

// The game's numbered texts from Image\<LANGUAGE>\GameString.ini; entries without a line stay
// empty.
inline constexpr size_t kGameStringCount = 42;
inline constexpr size_t kGameStringBytes = 254;
using GameStrings = std::array<std::string, kGameStringCount>;

// Well-known entries.
inline constexpr size_t kTextStartFileMissing = 33;
inline constexpr size_t kTextStringFileMissing = 34;
inline constexpr size_t kTextChatMacrosMissing = 35;
inline constexpr size_t kTextWordListMissing = 36;
inline constexpr size_t kTextWordListForeign = 37;
inline constexpr size_t kTextWordListDamaged = 38;

// Each line: its first word is the number, the text runs from the line's sixth character; a line
// whose first word is not a number is skipped. A text
// is kept only when its number is above the number of the line before (the first: at least 0) and
// names an entry; it is cut to 254 bytes, less one final control character.
void ParseGameStrings(std::string_view text, CodePage code_page, GameStrings& strings);

// "0033 text" lines with CR LF, in the order of the numbers.
std::string WriteGameStrings(const std::map<int, std::string>& entries);

}  // namespace wz::game
