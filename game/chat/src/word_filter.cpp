#include "game/chat/word_filter.h"

namespace wz {

namespace {

bool CountsAsLetter(unsigned char c) { return (c >= 0x40 && c <= 0x5A) || (c >= 0x61 && c <= 0x7A); }

}  // namespace

std::string LettersUpper(std::string_view text, CodePage code_page) {
  std::string letters;
  for (size_t pos = 0; pos < text.size() && letters.size() < kLetterBufferBytes - 1;) {
    const size_t length = CharLengthAt(code_page, text, pos);
    const auto c = static_cast<unsigned char>(text[pos]);
    if (length == 1 && CountsAsLetter(c)) {
      letters += static_cast<char>(c >= 'a' ? c - ('a' - 'A') : c);
    }
    pos += length;
  }
  return letters;
}

bool HoldsAbusiveWord(const AbuseList& list, std::string_view text, CodePage code_page) {
  const std::string letters = LettersUpper(text, code_page);
  for (const std::string& word : list.words) {
    if (!word.empty() && letters.find(word) != std::string::npos) return true;
  }
  return false;
}

}  // namespace wz
