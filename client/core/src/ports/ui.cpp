#include "client/core/ports/ui.h"

#include <algorithm>

namespace wz::client {

std::string MessageBoxRequest::Text() const {
  constexpr size_t kShownLines = 4;
  std::string text;
  for (size_t i = 0; i < lines.size() && i < kShownLines; ++i) text += lines[i] + "\r\n";
  return text;
}

bool IsWebAddress(const std::string& url) {
  std::string lower = url;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (lower.starts_with(scheme)) {
      const std::string_view rest = std::string_view(url).substr(scheme.size());
      const size_t host_end = rest.find_first_of("/?#");
      const bool has_host = host_end != 0 && !rest.empty();
      const bool printable = std::all_of(url.begin(), url.end(), [](unsigned char c) {
        return c > 0x20 && c < 0x7F;
      });
      return has_host && printable;
    }
  }
  return false;
}

}  // namespace wz::client
