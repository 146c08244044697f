#pragma once

#include <string>
#include <string_view>

namespace wz {

// a to z for A to Z; every other byte, a double-byte character's included, stays as it is.
constexpr char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text with a to z for A to Z.
std::string LowerAscii(std::string_view text);

// The same text without regard to the letter case of A to Z.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace wz
