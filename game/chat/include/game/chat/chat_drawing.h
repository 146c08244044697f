#pragma once

#include <string_view>

#include "engine/draw/text.h"
#include "game/chat/chat_edit_line.h"
#include "game/chat/chat_log.h"
#include "game/config/game_strings.h"
#include "platform/display/rect.h"
#include "platform/display/surface.h"

namespace wz::game {

// Layout of the chat on the 800 x 600 back buffer.
inline constexpr int32_t kChatLogLeft = 11;
inline constexpr int32_t kChatLogNewestTop = 550;
inline constexpr int32_t kChatLogLineStep = 18;
inline constexpr Rect kChatMenuRect{100, 442, 432, 568};
inline constexpr int32_t kChatMenuItemHeight = 16;
inline constexpr size_t kChatMenuTextBytes = 43;
inline constexpr Rect kChatInputRect{9, 568, 413, 588};
inline constexpr int32_t kChatInputLeft = 11;
inline constexpr int32_t kChatInputTop = 570;

inline constexpr uint32_t kChatMenuFill = 0x4D738E;
inline constexpr uint32_t kChatMenuCurrentFill = 0x101C42;
inline constexpr uint32_t kChatMenuText = 0xF6FBF6;
inline constexpr uint32_t kChatCaret = 0xFFFF00;

// What the chat draws with: the text renderer of the game's language and the input line's face.
struct ChatPen {
  TextRenderer& text;
  std::string_view edit_font;
};

// The rectangle of menu item 0..7 (the last item ends with the menu).
Rect ChatMenuItemRect(int32_t item);

// What the menu shows of a macro: at most 43 bytes, never half a double-byte character.
std::string_view ChatMenuShownText(std::string_view macro, CodePage code_page);

// The 15 log lines, the newest at the bottom (y 550), each in its colour; hidden lines draw
// nothing.
void DrawChatLines(Surface& surface, ChatPen& pen, const ChatLog& log);

// The F-key menu of the eight macros with the current item marked; each macro cut to 43 bytes,
// never inside a character.
void DrawChatMenu(Surface& surface, ChatPen& pen, const ChatMacros& macros, int32_t current_item);

// The typed line on black with a yellow caret; the input method's composition is shown at the
// caret, underlined. Nothing for Japanese, whose input box is painted by the present.
void DrawChatInputLine(Surface& surface, ChatPen& pen, const ChatEditLine& edit, bool japanese);

}  // namespace wz::game
