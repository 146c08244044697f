#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "game/config/abuse_list.h"
#include "platform/text/code_page.h"

namespace wz {

// The filter looks at the letters of a line in a buffer of this size, NUL included.
inline constexpr size_t kLetterBufferBytes = 128;

// The letters of a text, upper-cased: only the single-byte characters 0x40 to 0x5A and 0x61 to
// 0x7A count; a double-byte character is skipped whole, so its trail byte never counts as a
// letter. At most 127 letters.
std::string LettersUpper(std::string_view text, CodePage code_page);

// True when the letters of the text hold one of the list's words; an empty list holds none.
bool HoldsAbusiveWord(const AbuseList& list, std::string_view text, CodePage code_page);

}  // namespace wz
