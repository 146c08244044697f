#include "game/chat/chat_drawing.h"

#include <algorithm>

#include "engine/draw/fill.h"

namespace wz::game {

namespace {

constexpr int32_t kMenuKeyLabelX = 102;
constexpr int32_t kMenuTextX = 121;
constexpr int32_t kInputCharWidth = 8;
constexpr int32_t kInputTextHeight = 16;
constexpr int32_t kCaretWidth = 2;

FontState EditFontState(ChatPen& pen, int32_t width, int32_t height) {
  FontState font;
  SetTextFont(font, pen.text.GetCodePage(), pen.edit_font, width, height, 0);
  return font;
}

}  // namespace

Rect ChatMenuItemRect(int32_t item) {
  const int32_t top = kChatMenuRect.top + kChatMenuItemHeight * item;
  const int32_t bottom = item >= 7 ? kChatMenuRect.bottom : top + kChatMenuItemHeight;
  return {kChatMenuRect.left, top, kChatMenuRect.right, bottom};
}

std::string_view ChatMenuShownText(std::string_view macro, CodePage code_page) {
  return CutToBytes(code_page, macro, kChatMenuTextBytes);
}

void DrawChatLines(Surface& surface, ChatPen& pen, const ChatLog& log) {
  const FontState font = EditFontState(pen, 7, 14);
  for (size_t i = 0; i < log.lines.size(); ++i) {
    const ChatLine& line = log.lines[i];
    if (line.Hidden()) continue;
    const int32_t y = kChatLogNewestTop - kChatLogLineStep * static_cast<int32_t>(i);
    DrawTextAt(pen.text, font, surface, kChatLogLeft, y, line.colour, line.Text(), kTextAlignLeft);
  }
}

void DrawChatMenu(Surface& surface, ChatPen& pen, const ChatMacros& macros, int32_t current_item) {
  FillSurfaceRect(surface, kChatMenuRect, kChatMenuFill);
  if (current_item >= 0 && current_item < static_cast<int32_t>(macros.size())) {
    FillSurfaceRect(surface, ChatMenuItemRect(current_item), kChatMenuCurrentFill);
  }
  const FontState font = EditFontState(pen, 7, 14);
  for (size_t i = 0; i < macros.size(); ++i) {
    const int32_t top = ChatMenuItemRect(static_cast<int32_t>(i)).top;
    const char label[] = {'F', static_cast<char>('1' + i), '\0'};
    DrawTextAt(pen.text, font, surface, kMenuKeyLabelX, top, kChatMenuText, label, kTextAlignLeft);
    DrawTextAt(pen.text, font, surface, kMenuTextX, top, kChatMenuText,
               ChatMenuShownText(macros[i], pen.text.GetCodePage()), kTextAlignLeft);
  }
}

void DrawChatInputLine(Surface& surface, ChatPen& pen, const ChatEditLine& edit, bool japanese) {
  if (japanese) return;
  FillSurfaceRect(surface, kChatInputRect, 0x000000);
  size_t caret = 0;
  const std::string shown = edit.ShownText(caret);
  const FontState font = EditFontState(pen, kInputCharWidth, kInputTextHeight);
  DrawTextAt(pen.text, font, surface, kChatInputLeft, kChatInputTop, 0xFFFFFF, shown,
             kTextAlignLeft);
  const int32_t caret_x = kChatInputLeft + kInputCharWidth * static_cast<int32_t>(caret);
  if (!edit.Composition().empty()) {
    // The composition runs from the typed caret; a line under it marks it as not yet typed.
    const int32_t start_x =
        kChatInputLeft + kInputCharWidth * static_cast<int32_t>(edit.Caret());
    const int32_t underline_y = kChatInputTop + kInputTextHeight;
    FillSurfaceRect(surface, {start_x, underline_y, caret_x, underline_y + 1}, 0xFFFFFF);
  }
  FillSurfaceRect(surface,
                  {caret_x, kChatInputTop, caret_x + kCaretWidth, kChatInputTop + kInputTextHeight},
                  kChatCaret);
}

}  // namespace wz::game
