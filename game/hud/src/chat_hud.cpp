#include "game/hud/chat_hud.h"

namespace wz::game {

void ChatHud::DrawChatLines(Surface& surface) {
  ChatPen pen{text_, edit_font_};
  game::DrawChatLines(surface, pen, log_);
}

void ChatHud::DrawChatMenu(Surface& surface) {
  ChatPen pen{text_, edit_font_};
  game::DrawChatMenu(surface, pen, macros_, menu_item_);
}

}  // namespace wz::game
