#include "game/config/abuse_list.h"

#include "platform/text/text_lines.h"

namespace wz::game {

AbuseDecodeResult DecodeAbuseList(std::span<const uint8_t> bytes) {
  AbuseWords decoded = DecodeAbuseWords(bytes);
  AbuseDecodeResult result;
  result.status = decoded.status;
  for (const std::string& word : decoded.words) result.list.words.push_back(UpperAscii(word));
  return result;
}

}  // namespace wz::game
