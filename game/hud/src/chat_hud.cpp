#include "game/hud/chat_hud.h"

namespace wz {

void ChatHud::DrawChatLines(Surface& surface) {
  ChatPen pen{text_, edit_font_};
  wz::DrawChatLines(surface, pen, log_);
}

void ChatHud::DrawChatMenu(Surface& surface) {
  ChatPen pen{text_, edit_font_};
  wz::DrawChatMenu(surface, pen, macros_, menu_item_);
}

}  // namespace wz
