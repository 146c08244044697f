#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/game_services.h"
#include "platform/base/clock.h"
#include "platform/text/code_page.h"

namespace wz::game {

inline constexpr size_t kChatLineCount = 15;
inline constexpr size_t kChatTextBytes = 73;
inline constexpr uint32_t kChatLineShowMs = 20000;
// A sender's ID is shown in brackets before the text, "[ID] ", as it is: an ID is at most 12
// bytes, and one from outside that is longer is cut to 12.
inline constexpr size_t kChatSenderBytes = 12;

inline constexpr uint32_t kChatWhite = 0xFFFFFF;
inline constexpr uint32_t kChatRed = 0xFF0000;
inline constexpr uint32_t kChatYellow = 0xFFFF00;

// One line of the chat log. A first text byte of 0 hides the line.
struct ChatLine {
  uint32_t time = 0;                              // when the line was added
  std::array<char, kChatTextBytes + 1> text = {};  // NUL-terminated
  uint32_t colour = kChatWhite;                    // 0xRRGGBB

  std::string_view Text() const;
  bool Hidden() const { return text[0] == '\0'; }
};

// The last 15 lines, index 0 the newest.
struct ChatLog {
  std::array<ChatLine, kChatLineCount> lines = {};
};

uint32_t ChatColourValue(ChatColour colour);

// Hides every line.
void ClearChatLog(ChatLog& log);

// Adds a line (with the sender's ID in front when `sender` is not empty) as the newest; a text
// too long for one line goes on in further lines, wrapped at the last blank that fits (the blank
// is on neither line) or, without one, at the last whole character that fits. A line with a
// sender wraps earlier by the length of its "[ID] " prefix, so that the prefix fits. An empty text adds nothing. Sets
// `redraw_pending` when a line was added.
void AddChatLine(ChatLog& log, std::string_view sender, std::string_view text, ChatColour colour,
                 TimeStamp now, CodePage code_page, bool& redraw_pending);

// Hides every line shown for longer than 20 s; sets `redraw_pending` when one was hidden.
void AgeChatLines(ChatLog& log, TimeStamp now, bool& redraw_pending);

// The texts of lines 0 to 14, a hidden line empty, as an abuse report carries them.
std::vector<std::string> ChatReportLines(const ChatLog& log);

}  // namespace wz::game
