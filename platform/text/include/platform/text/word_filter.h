#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/text/code_page.h"

namespace wz {

// The letters of a text, in order: the single-byte characters 0x40 to 0x5A and 0x61 to 0x7A (the
// at sign, A to Z, a to z). Digits, blanks and signs are dropped, and a double-byte character is
// dropped whole, as one character that is no letter, so its trail byte never counts as one.
std::string LettersOnly(CodePage cp, std::string_view text);

// True when every character of the text is a letter in that sense; an empty text is.
bool IsLettersOnly(CodePage cp, std::string_view text);

// How a forbidden-word test compares the letters of a text with the words.
enum class LetterCase {
  kIgnored,  // both upper-cased
  kExact,    // as they stand
};

// True when one of `words` occurs in the letters of `text`. An empty word matches nothing, so an
// empty list blocks nothing.
bool HoldsForbiddenWord(std::span<const std::string> words, CodePage cp, std::string_view text,
                        LetterCase letter_case);

}  // namespace wz
