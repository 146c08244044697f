#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text/code_page.h"

namespace wz::game {

// The chat input can hold 49 bytes in the system code page.
inline constexpr size_t kChatEditLimit = 49;

// The chat input line: its text in the system code page, the caret as a byte offset that always
// lies on a character boundary, and the input method's composition (UTF-8, not yet part of the
// text).
class ChatEditLine {
 public:
  explicit ChatEditLine(CodePage code_page = CodePage::kCp949) : code_page_(code_page) {}

  CodePage GetCodePage() const { return code_page_; }
  const std::string& Text() const { return text_; }
  size_t Caret() const { return caret_; }
  const std::string& Composition() const { return composition_; }

  // Inserts typed text (UTF-8) at the caret, character by character, while it fits the limit;
  // characters the code page lacks are dropped. The composition ends with it.
  void InsertTyped(std::string_view utf8);
  void SetComposition(std::string_view utf8) { composition_.assign(utf8); }

  void Backspace();
  void Delete();
  void MoveLeft();
  void MoveRight();
  void MoveHome() { caret_ = 0; }
  void MoveEnd() { caret_ = text_.size(); }
  void Clear();

  // The text with the composition (converted where the code page has its characters) at the
  // caret, and the caret after it: what the drawn line shows.
  std::string ShownText(size_t& shown_caret) const;

 private:
  // Inserts text already in the code page, as far as whole characters fit.
  void InsertBytes(std::string_view bytes);
  // Offset of the character boundary before the caret.
  size_t PreviousBoundary() const;

  CodePage code_page_;
  std::string text_;
  size_t caret_ = 0;
  std::string composition_;
};

}  // namespace wz::game
