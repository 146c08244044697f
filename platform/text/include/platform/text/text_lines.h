#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wz {

// The lines of a text file. CR, LF and the pair CR LF each end a line (install files come with
// CR LF); a last line without an end still counts; the ends are not part of the lines.
std::vector<std::string_view> SplitTextLines(std::string_view text);

// The text without the blanks, tabs, CRs and LFs at either end.
std::string_view TrimBlanks(std::string_view text);

// The text less one final control character (code below 32), the line end a fixed-width read
// leaves behind.
std::string_view WithoutFinalControl(std::string_view text);

// A to Z for a to z; every other byte, a double-byte character's included, stays as it is.
char UpperAscii(char c);
std::string UpperAscii(std::string_view text);

std::string_view AsText(std::span<const uint8_t> bytes);

// An optional sign and the decimal digits that follow it; anything after the digits is ignored
// and no digits read as 0. Empty when the number does not fit in 32 bits.
std::optional<int32_t> ParseLeadingInteger(std::string_view text);

// The first two words of a line, separated by blanks or tabs.
struct KeyAndValue {
  std::string_view key;
  std::string_view value;
};
KeyAndValue FirstTwoWords(std::string_view line);

}  // namespace wz
