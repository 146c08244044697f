#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/code_page.h"

namespace wz::client {

// The main frame's hidden memo box, which lays out a memo shown in the game: 309 pixels wide, of
// which its frame and margins leave this much for text.
inline constexpr int kMemoBoxTextWidth = 301;

// A memo's text as the memo box lays it out: one line per line of the text, and each of those
// wrapped between words where it would grow wider than `width` pixels (as `width_of` measures a
// text in the code page) or longer than `max_bytes`. A word that fills a line alone is cut between
// two characters, never inside a double-byte character. Blanks where a line wraps are dropped.
std::vector<std::string> WrapMemoText(CodePage cp, std::string_view text, int width,
                                      size_t max_bytes,
                                      const std::function<int(std::string_view)>& width_of);

}  // namespace wz::client
