#include "platform/text/code_page.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace wz {

namespace {

const char* IconvName(CodePage cp) { return cp == CodePage::kCp932 ? "CP932" : "CP949"; }

std::optional<std::string> Convert(const char* to, const char* from, std::string_view input) {
  iconv_t cd = ::iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  std::vector<char> in_copy(input.begin(), input.end());
  char* in_ptr = in_copy.data();
  size_t in_left = in_copy.size();
  char buffer[1024];
  bool ok = true;
  while (in_left > 0) {
    char* out_ptr = buffer;
    size_t out_left = sizeof(buffer);
    const size_t r = ::iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    out.append(buffer, static_cast<size_t>(out_ptr - buffer));
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      ok = false;  // EILSEQ or EINVAL: invalid or cut input
      break;
    }
    if (r > 0) {
      // Irreversible conversions mean a character was replaced by something else.
      ok = false;
      break;
    }
  }
  ::iconv_close(cd);
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace

CodePage CodePageOfLanguage(std::string_view language) {
  return language == "JPN" ? CodePage::kCp932 : CodePage::kCp949;
}

bool IsLeadByte(CodePage cp, unsigned char byte) {
  if (cp == CodePage::kCp932) return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
  return byte >= 0x81 && byte <= 0xFE;
}

size_t CharLengthAt(CodePage cp, std::string_view text, size_t pos) {
  if (pos + 1 < text.size() && IsLeadByte(cp, static_cast<unsigned char>(text[pos]))) return 2;
  return 1;
}

std::string_view CutToBytes(CodePage cp, std::string_view text, size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t len = CharLengthAt(cp, text, pos);
    if (pos + len > max_bytes) break;
    pos += len;
  }
  return text.substr(0, pos);
}

std::string_view UpToNul(std::string_view text) {
  const size_t nul = text.find('\0');
  return nul == std::string_view::npos ? text : text.substr(0, nul);
}

std::optional<std::string> ToUtf8(CodePage cp, std::string_view bytes) {
  return Convert("UTF-8", IconvName(cp), bytes);
}

std::optional<std::string> FromUtf8(CodePage cp, std::string_view utf8) {
  return Convert(IconvName(cp), "UTF-8", utf8);
}

}  // namespace wz
