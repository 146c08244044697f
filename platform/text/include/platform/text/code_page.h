#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wz {

// The system code page of a language. Text in records, files and on the wire stays bytes in this
// code page; it becomes UTF-8 only at the edges (drawing, widgets, typed input).
enum class CodePage { kCp949, kCp932 };

// "KOR" and "ENG" use CP949, "JPN" CP932; any other value falls back to CP949.
CodePage CodePageOfLanguage(std::string_view language);

// True for a byte that starts a double-byte character in the code page.
bool IsLeadByte(CodePage cp, unsigned char byte);

// The length in bytes (1 or 2) of the character that starts at text[pos]. A lead byte with no
// byte after it counts as one byte.
size_t CharLengthAt(CodePage cp, std::string_view text, size_t pos);

// The longest prefix of `text` of at most max_bytes bytes that does not end inside a double-byte
// character.
std::string_view CutToBytes(CodePage cp, std::string_view text, size_t max_bytes);

// The text up to its first NUL (all of it when there is none).
std::string_view UpToNul(std::string_view text);

// Conversions through iconv. Empty optional when the input is not valid in its encoding; a
// character that the target code page lacks is refused too, never silently replaced.
std::optional<std::string> ToUtf8(CodePage cp, std::string_view bytes);
std::optional<std::string> FromUtf8(CodePage cp, std::string_view utf8);

}  // namespace wz
