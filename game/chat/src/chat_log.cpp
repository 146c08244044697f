#include "game/chat/chat_log.h"

#include <algorithm>

namespace wz::game {

namespace {

// Where a text longer than `width` bytes is wrapped: the line's part and where the rest starts.
struct WrapPoint {
  size_t part_end;
  size_t rest_start;
};

WrapPoint FindWrap(std::string_view text, size_t width, CodePage code_page) {
  if (text.size() <= width) return {text.size(), text.size()};
  const size_t fits = CutToBytes(code_page, text, width).size();
  size_t last_blank = std::string_view::npos;
  for (size_t pos = 0; pos < fits;) {
    if (text[pos] == ' ') last_blank = pos;
    pos += CharLengthAt(code_page, text, pos);
  }
  if (last_blank != std::string_view::npos) return {last_blank, last_blank + 1};
  return {fits, fits};
}

void PushLine(ChatLog& log, std::string_view shown, uint32_t colour, TimeStamp now) {
  std::move_backward(log.lines.begin(), log.lines.end() - 1, log.lines.end());
  ChatLine& line = log.lines[0];
  line.time = now;
  line.text.fill('\0');
  std::copy_n(shown.begin(), std::min(shown.size(), kChatTextBytes), line.text.begin());
  line.colour = colour;
}

}  // namespace

std::string_view ChatLine::Text() const { return UpToNul({text.data(), text.size()}); }

uint32_t ChatColourValue(ChatColour colour) {
  switch (colour) {
    case ChatColour::kWhite: return kChatWhite;
    case ChatColour::kRed: return kChatRed;
    case ChatColour::kYellow: return kChatYellow;
  }
  return kChatWhite;
}

void ClearChatLog(ChatLog& log) {
  for (ChatLine& line : log.lines) line.text[0] = '\0';
}

void AddChatLine(ChatLog& log, std::string_view sender, std::string_view text, ChatColour colour,
                 TimeStamp now, CodePage code_page, bool& redraw_pending) {
  // An ID from outside may be longer than its column; it is cut, never split inside a character.
  const std::string_view id = CutToBytes(code_page, sender, kChatSenderBytes);
  std::string prefix;
  if (!sender.empty()) {
    prefix.append("[").append(id).append("] ");
  }
  const size_t width = kChatTextBytes - prefix.size();
  while (!text.empty()) {
    const WrapPoint wrap = FindWrap(text, width, code_page);
    const std::string_view part = text.substr(0, wrap.part_end);
    PushLine(log, prefix + std::string(part), ChatColourValue(colour), now);
    redraw_pending = true;
    text.remove_prefix(wrap.rest_start);
  }
}

void AgeChatLines(ChatLog& log, TimeStamp now, bool& redraw_pending) {
  for (ChatLine& line : log.lines) {
    if (!line.Hidden() && ElapsedMs(now, line.time) > kChatLineShowMs) {
      line.text[0] = '\0';
      redraw_pending = true;
    }
  }
}

std::vector<std::string> ChatReportLines(const ChatLog& log) {
  std::vector<std::string> texts;
  for (const ChatLine& line : log.lines) texts.emplace_back(line.Text());
  return texts;
}

}  // namespace wz::game
