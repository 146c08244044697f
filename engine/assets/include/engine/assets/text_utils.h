#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/code_page.h"

namespace wz {

// Longest text the formatting and replacing helpers produce; longer results are cut (never in the
// middle of a double-byte character).
inline constexpr size_t kMaxTextBytes = 255;

// Decimal text of a number, "-" before negative values.
std::string FormatInteger(int32_t value);

// printf-style formatting, cut to kMaxTextBytes.
[[gnu::format(printf, 1, 2)]] std::string FormatText(const char* format, ...);

// Every occurrence of `placeholder` in `text` replaced by `replacement`, left to right; the search
// goes on after each inserted replacement, so a placeholder inside the replacement stays. An empty
// placeholder leaves the text unchanged. The result is cut to kMaxTextBytes.
std::string ReplaceText(std::string_view placeholder, std::string_view text,
                        std::string_view replacement, CodePage cp = CodePage::kCp949);

// ReplaceText with the decimal text of `number`.
std::string ReplaceNumber(std::string_view placeholder, std::string_view text, int32_t number,
                          CodePage cp = CodePage::kCp949);

}  // namespace wz
