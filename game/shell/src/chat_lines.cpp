#include "game/shell/chat_lines.h"

namespace wz {

void ChatLines::ClearChatLog() {
  lines_.clear();
  redraw_requested_ = true;
}

void ChatLines::AddChatLine(std::string_view text, ChatColour colour) {
  Add({std::string(), std::string(text), colour, clock_.TimeMs(), false});
}

void ChatLines::AddSenderLine(std::string_view sender, std::string_view text) {
  Add({std::string(sender), std::string(text), ChatColour::kWhite, clock_.TimeMs(), false});
}

void ChatLines::AgeChatLines() {
  const TimeStamp now = clock_.TimeMs();
  for (Line& line : lines_) {
    if (!line.hidden && ElapsedMs(now, line.time) > kShowMs) {
      line.hidden = true;
      redraw_requested_ = true;
    }
  }
}

bool ChatLines::TakeRedrawRequest() {
  const bool requested = redraw_requested_;
  redraw_requested_ = false;
  return requested;
}

void ChatLines::Add(Line line) {
  lines_.push_front(std::move(line));
  if (lines_.size() > kLineCount) lines_.pop_back();
  redraw_requested_ = true;
}

}  // namespace wz
