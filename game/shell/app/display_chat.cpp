// The chat's parts of the game screen: the input line and the macro menu redrawn on its own.
#include "display_screen.h"

#include "engine/display/present.h"
#include "game/chat/chat_drawing.h"

namespace wz::game {

void DisplayScreen::DrawChatInputLine() {
  if (instance_ == nullptr || text_ == nullptr || !display_.back_buffer) return;
  const ChatEditLine& edit = instance_->chat.edit;
  if (instance_->faces.japanese) {
    // The Japanese input box stands above the frame; the present paints it.
    size_t caret = 0;
    const std::string shown = edit.ShownText(caret);
    SetChatEditBox(display_, shown, caret);
    return;
  }
  ChatPen pen{*text_, instance_->faces.edit_font};
  game::DrawChatInputLine(*display_.back_buffer, pen, edit, false);
}

void DisplayScreen::DrawChatMenu() {
  if (instance_ == nullptr || !display_.back_buffer) return;
  if (instance_->aim.chat_menu_open == 0) return;
  chat_->DrawChatMenu(*display_.back_buffer);
}

}  // namespace wz::game
