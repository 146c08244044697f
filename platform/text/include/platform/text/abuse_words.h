#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace wz {

// Abuse.qls, the forbidden-word list that the client and the game both read: a 12-byte header
// (AbuseListHeader: "QLST", four check lanes, the word count) and per word its length, its rotation and its bytes
// rotated right by the rotation.
inline constexpr size_t kAbuseHeaderBytes = 12;
inline constexpr int32_t kMaxAbuseWords = 10000;

enum class AbuseFileStatus {
  kLoaded,
  kCheckMismatch,  // the words are decoded, but the check bytes do not match them
  kForeign,        // not "QLST", too short for the header, or a word count outside 1..10000
};

struct AbuseWords {
  AbuseFileStatus status = AbuseFileStatus::kForeign;
  std::vector<std::string> words;  // as decoded; letter case as stored
};

// Decodes the file: each entry's stored bytes rotated left by its rotation, cut at the first NUL
// and the last character dropped. An entry that would read past the file ends the list; an entry
// with a rotation above 7, or whose word ends up empty, adds no word. The check lanes cover every
// entry byte read.
AbuseWords DecodeAbuseWords(std::span<const uint8_t> bytes);

// One entry to write: the word's bytes as stored before encoding (the readers drop their last
// character) and the rotation 0..7.
struct AbuseEntry {
  std::string plain;
  uint8_t rotation = 0;
};

// The file bytes with a matching check; `word_count` is written as given (tests write wrong ones).
std::vector<uint8_t> WriteAbuseList(const std::vector<AbuseEntry>& entries, int32_t word_count);
std::vector<uint8_t> WriteAbuseList(const std::vector<AbuseEntry>& entries);

}  // namespace wz
