#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "game/shell/shell_services.h"
#include "platform/base/clock.h"

namespace wz {

// The lines of the game's chat log, newest first, each hidden after its display time. Adding or
// hiding a line asks for a redraw.
class ChatLines final : public ChatLog {
 public:
  static constexpr size_t kLineCount = 15;
  static constexpr uint32_t kShowMs = 20000;

  struct Line {
    std::string sender;
    std::string text;
    ChatColour colour = ChatColour::kWhite;
    TimeStamp time = 0;
    bool hidden = false;
  };

  explicit ChatLines(Clock& clock) : clock_(clock) {}

  void ClearChatLog() override;
  void AddChatLine(std::string_view text, ChatColour colour) override;
  void AddSenderLine(std::string_view sender, std::string_view text) override;
  void AgeChatLines() override;
  bool TakeRedrawRequest() override;

  const std::deque<Line>& Lines() const { return lines_; }

 private:
  void Add(Line line);

  Clock& clock_;
  bool redraw_requested_ = false;
  std::deque<Line> lines_;
};

}  // namespace wz
