#pragma once

#include <cstdint>
#include <string_view>

#include "game/chat/chat_drawing.h"
#include "game/hud/hud_context.h"

namespace wz::game {

// The HUD's chat: the game's chat log and its macro menu, drawn by the chat module.
class ChatHud final : public HudChat {
 public:
  // `menu_item` is the chat menu's current item, read at each drawing.
  ChatHud(TextRenderer& text, std::string_view edit_font, const ChatLog& log,
          const ChatMacros& macros, const uint8_t& menu_item)
      : text_(text), edit_font_(edit_font), log_(log), macros_(macros), menu_item_(menu_item) {}

  void DrawChatLines(Surface& surface) override;
  void DrawChatMenu(Surface& surface) override;

 private:
  TextRenderer& text_;
  std::string_view edit_font_;
  const ChatLog& log_;
  const ChatMacros& macros_;
  const uint8_t& menu_item_;
};

}  // namespace wz::game
