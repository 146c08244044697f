#pragma once

#include <string_view>

#include "game/chat/chat_edit_proc.h"
#include "game/shell/shell_services.h"
#include "platform/base/clock.h"
#include "platform/display/window_events.h"

namespace wz::game {

struct GameInstance;

// The game's chat as the rest of the game uses it: the log of the instance, stamped with the
// clock, in the code page of the game's language; adding or hiding a line asks for a redraw.
class ChatLines final : public ShellChat {
 public:
  ChatLines(Clock& clock, GameInstance& instance) : clock_(clock), instance_(instance) {}

  void ClearChatLog() override;
  void AddChatLine(std::string_view text, ChatColour colour) override;
  void AddSenderLine(std::string_view sender, std::string_view text) override;
  void AgeChatLines() override;
  bool TakeRedrawRequest() override;

  // A key or typed text of the chat input line.
  void HandleInput(const WindowEvent& event, GameOutbox& outbox, ChatWindow& window);

  const ChatLog& Log() const;

 private:
  Clock& clock_;
  GameInstance& instance_;
  bool redraw_requested_ = false;
};

}  // namespace wz::game
