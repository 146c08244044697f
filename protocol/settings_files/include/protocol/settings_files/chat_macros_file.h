#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/text/code_page.h"

namespace wz {

// Info\<language>\ChatMessage.ini: the eight chat macros of F1 to F8, one a line. The lobby client
// writes it as exactly eight lines (its editor keeps each to 48 characters) and reads it back; the
// game reads it too.
inline constexpr size_t kChatMacroCount = 8;
inline constexpr size_t kChatMacroBytes = 48;
using ChatMacros = std::array<std::string, kChatMacroCount>;

// Macro i is line i as written; later lines are ignored and missing ones give empty macros.
ChatMacros ReadChatMacros(std::string_view text);
// As the game reads them: each macro cut to kChatMacroBytes without splitting a double-byte
// character of the code page, less one final control character.
ChatMacros ReadChatMacros(std::string_view text, CodePage cp);

std::string WriteChatMacros(const ChatMacros& macros);

}  // namespace wz
