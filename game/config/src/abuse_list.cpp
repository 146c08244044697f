#include "game/config/abuse_list.h"

namespace wz {

AbuseDecodeResult DecodeAbuseList(std::span<const uint8_t> bytes) {
  AbuseWords decoded = DecodeAbuseWords(bytes);
  AbuseDecodeResult result;
  result.status = decoded.status;
  for (std::string& word : decoded.words) {
    for (char& c : word) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    result.list.words.push_back(std::move(word));
  }
  return result;
}

}  // namespace wz
