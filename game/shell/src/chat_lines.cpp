#include "game/shell/chat_lines.h"

#include "game/shell/game_instance.h"

namespace wz::game {

void ChatLines::ClearChatLog() {
  game::ClearChatLog(instance_.chat.log);
  redraw_requested_ = true;
}

void ChatLines::AddChatLine(std::string_view text, ChatColour colour) {
  game::AddChatLine(instance_.chat.log, {}, text, colour, clock_.TimeMs(),
                  ChatCodePage(instance_.game.config), redraw_requested_);
}

void ChatLines::AddSenderLine(std::string_view sender, std::string_view text) {
  game::AddChatLine(instance_.chat.log, sender, text, ChatColour::kWhite, clock_.TimeMs(),
                  ChatCodePage(instance_.game.config), redraw_requested_);
}

void ChatLines::AgeChatLines() {
  game::AgeChatLines(instance_.chat.log, clock_.TimeMs(), redraw_requested_);
}

bool ChatLines::TakeRedrawRequest() {
  const bool requested = redraw_requested_;
  redraw_requested_ = false;
  return requested;
}

void ChatLines::HandleInput(const WindowEvent& event, GameOutbox& outbox, ChatWindow& window) {
  ChatContext context{instance_.game.config, outbox, window, clock_.TimeMs(), redraw_requested_};
  ChatEditProc(instance_.chat, context, event);
}

const ChatLog& ChatLines::Log() const { return instance_.chat.log; }

}  // namespace wz::game
