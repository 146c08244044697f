#include "game/chat/chat_edit_line.h"

#include <algorithm>
#include <optional>

namespace wz::game {

namespace {

// The length of the UTF-8 sequence that starts with `lead` (1 for a stray continuation byte).
size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The characters of a UTF-8 text in the code page, one by one; those the code page lacks are
// left out.
std::string ConvertTyped(CodePage code_page, std::string_view utf8) {
  std::string bytes;
  for (size_t pos = 0; pos < utf8.size();) {
    const size_t length = Utf8Length(static_cast<unsigned char>(utf8[pos]));
    if (const std::optional<std::string> one = FromUtf8(code_page, utf8.substr(pos, length))) {
      bytes += *one;
    }
    pos += length;
  }
  return bytes;
}

}  // namespace

void ChatEditLine::InsertTyped(std::string_view utf8) {
  composition_.clear();
  InsertBytes(ConvertTyped(code_page_, utf8));
}

void ChatEditLine::InsertBytes(std::string_view bytes) {
  const size_t room = kChatEditLimit - std::min(text_.size(), kChatEditLimit);
  const std::string_view fits = CutToBytes(code_page_, bytes, room);
  text_.insert(caret_, fits);
  caret_ += fits.size();
}

size_t ChatEditLine::PreviousBoundary() const {
  size_t previous = 0;
  for (size_t pos = 0; pos < caret_;) {
    previous = pos;
    pos += CharLengthAt(code_page_, text_, pos);
  }
  return previous;
}

void ChatEditLine::Backspace() {
  if (caret_ == 0) return;
  const size_t start = PreviousBoundary();
  text_.erase(start, caret_ - start);
  caret_ = start;
}

void ChatEditLine::Delete() {
  if (caret_ >= text_.size()) return;
  text_.erase(caret_, CharLengthAt(code_page_, text_, caret_));
}

void ChatEditLine::MoveLeft() { caret_ = PreviousBoundary(); }

void ChatEditLine::MoveRight() {
  if (caret_ < text_.size()) caret_ += CharLengthAt(code_page_, text_, caret_);
}

void ChatEditLine::Clear() {
  text_.clear();
  caret_ = 0;
  composition_.clear();
}

std::string ChatEditLine::ShownText(size_t& shown_caret) const {
  const std::string composed = ConvertTyped(code_page_, composition_);
  shown_caret = caret_ + composed.size();
  return text_.substr(0, caret_) + composed + text_.substr(caret_);
}

}  // namespace wz::game
