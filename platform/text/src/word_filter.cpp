#include "platform/text/word_filter.h"

#include <algorithm>

#include "platform/text/text_lines.h"

namespace wz {

namespace {

bool IsLetter(unsigned char c) { return (c >= 0x40 && c <= 0x5A) || (c >= 0x61 && c <= 0x7A); }

}  // namespace

std::string LettersOnly(CodePage cp, std::string_view text) {
  std::string letters;
  for (size_t pos = 0; pos < text.size();) {
    const size_t length = CharLengthAt(cp, text, pos);
    if (length == 1 && IsLetter(static_cast<unsigned char>(text[pos]))) letters += text[pos];
    pos += length;
  }
  return letters;
}

bool IsLettersOnly(CodePage cp, std::string_view text) {
  return LettersOnly(cp, text).size() == text.size();
}

bool HoldsForbiddenWord(std::span<const std::string> words, CodePage cp, std::string_view text,
                        LetterCase letter_case) {
  const bool ignore_case = letter_case == LetterCase::kIgnored;
  const std::string letters =
      ignore_case ? UpperAscii(LettersOnly(cp, text)) : LettersOnly(cp, text);
  return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
    return !word.empty() &&
           letters.find(ignore_case ? UpperAscii(word) : word) != std::string::npos;
  });
}

}  // namespace wz
