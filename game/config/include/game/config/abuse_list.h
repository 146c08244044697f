#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace wz {

// The forbidden words of Info\<LANGUAGE>\Abuse.qls, decoded and upper-cased.
struct AbuseList {
  std::vector<std::string> words;
};

// AbuseListHeader: "QLST", the word count and the check, 12 bytes.
inline constexpr size_t kAbuseHeaderBytes = 12;
inline constexpr int32_t kMaxAbuseWords = 10000;

enum class AbuseFileStatus {
  kLoaded,
  kCheckMismatch,  // the words are loaded, but the check bytes do not match them
  kForeign,        // not "QLST", too short for the header, or a word count outside 1..10000
};

struct AbuseDecodeResult {
  AbuseFileStatus status = AbuseFileStatus::kForeign;
  AbuseList list;
};

// Decodes the file: each entry's stored bytes rotated left by its rotation, cut at the first NUL,
// the last character dropped and a-z upper-cased. An entry that would read past the file ends the
// list; an entry with a rotation above 7, or whose word ends up empty, adds no word. The check
// lanes cover every entry byte read.
AbuseDecodeResult DecodeAbuseList(std::span<const uint8_t> bytes);

// One entry to write (an AbuseListEntry): the word's bytes as stored before encoding (the reader drops their last
// character) and the rotation 0..7.
struct AbuseEntry {
  std::string plain;
  uint8_t rotation = 0;
};

// The file bytes with a matching check; `word_count` is written as given (tests write wrong ones).
std::vector<uint8_t> WriteAbuseList(const std::vector<AbuseEntry>& entries, int32_t word_count);
std::vector<uint8_t> WriteAbuseList(const std::vector<AbuseEntry>& entries);

}  // namespace wz
