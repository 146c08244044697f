#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/text/abuse_words.h"

namespace wz::game {

// The forbidden words of Info\<LANGUAGE>\Abuse.qls as the game keeps them: upper-cased.
struct AbuseList {
  std::vector<std::string> words;
};

struct AbuseDecodeResult {
  AbuseFileStatus status = AbuseFileStatus::kForeign;
  AbuseList list;
};

// The shared decoding of the file, with a-z of every word upper-cased.
AbuseDecodeResult DecodeAbuseList(std::span<const uint8_t> bytes);

}  // namespace wz::game
