// The chat's parts of the game screen: the input line, the macro menu, and the view restored under
// the beginner guide.
#include "display_screen.h"

#include "engine/display/present.h"
#include "game/chat/chat_drawing.h"

namespace wz {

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
  wz::DrawChatInputLine(*display_.back_buffer, pen, edit, false);
}

void DisplayScreen::DrawChatMenu() {
  if (instance_ == nullptr || text_ == nullptr || !display_.back_buffer) return;
  if (instance_->aim.chat_menu_open == 0) return;
  ChatPen pen{*text_, instance_->faces.edit_font};
  wz::DrawChatMenu(*display_.back_buffer, pen, instance_->game.config.macros,
                   instance_->aim.chat_menu_item);
}

void DisplayScreen::RestoreBeginnerGuideArea() {
  if (instance_ == nullptr || !display_.back_buffer || !display_.view_copy) return;
  const PictureSize guide = instance_->hud.beginner_guide;
  const Rect area{kBeginnerGuideX, kBeginnerGuideY, kBeginnerGuideX + guide.width,
                  kBeginnerGuideY + guide.height};
  display_.back_buffer->Blit(&area, *display_.view_copy, &area);
}

}  // namespace wz
