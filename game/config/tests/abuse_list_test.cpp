#include "game/config/abuse_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wz::game {
namespace {

using Words = std::vector<std::string>;

TEST(AbuseListTest, DecodesRotatedWordsDropsLastCharacterAndUpperCases) {
  // L = 4, R = 1: a, b, c and a NUL, each rotated right by one bit, give "AB".
  const auto file = WriteAbuseList({{std::string("abc\0", 4), 1}});
  const std::vector<uint8_t> expected_body = {4, 1, 0xB0, 0x31, 0xB1, 0x00};
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + 12, file.end()), expected_body);
  const AbuseDecodeResult decoded = DecodeAbuseList(file);
  EXPECT_EQ(decoded.status, AbuseFileStatus::kLoaded);
  EXPECT_EQ(decoded.list.words, Words{"AB"});
}

TEST(AbuseListTest, EveryRotationDecodes) {
  std::vector<AbuseEntry> entries;
  for (uint8_t r = 0; r <= 7; ++r) entries.push_back({"bad" + std::to_string(r) + "!", r});
  const AbuseDecodeResult decoded = DecodeAbuseList(WriteAbuseList(entries));
  EXPECT_EQ(decoded.status, AbuseFileStatus::kLoaded);
  EXPECT_EQ(decoded.list.words,
            (Words{"BAD0", "BAD1", "BAD2", "BAD3", "BAD4", "BAD5", "BAD6", "BAD7"}));
}

TEST(AbuseListTest, CheckMismatchStillLoadsTheWords) {
  auto file = WriteAbuseList({{"spam!", 2}, {"junk!", 5}});
  file[4] ^= 0x01;
  const AbuseDecodeResult decoded = DecodeAbuseList(file);
  EXPECT_EQ(decoded.status, AbuseFileStatus::kCheckMismatch);
  EXPECT_EQ(decoded.list.words, (Words{"SPAM", "JUNK"}));
}

TEST(AbuseListTest, BadEntriesAddNoWord) {
  // Rotation 9 and a word that is only its dropped character are skipped; the rest load.
  const auto file = WriteAbuseList({{"ok1!", 0}, {"rot!", 9}, {"x", 3}, {"ok2!", 4}});
  const AbuseDecodeResult decoded = DecodeAbuseList(file);
  EXPECT_EQ(decoded.status, AbuseFileStatus::kLoaded);
  EXPECT_EQ(decoded.list.words, (Words{"OK1", "OK2"}));
}

TEST(AbuseListTest, EntryCutShortByTheFileEndsTheList) {
  auto file = WriteAbuseList({{"one!", 1}, {"two!", 1}});
  file.resize(file.size() - 2);
  const AbuseDecodeResult decoded = DecodeAbuseList(file);
  EXPECT_EQ(decoded.list.words, Words{"ONE"});
  EXPECT_EQ(decoded.status, AbuseFileStatus::kCheckMismatch);
}

TEST(AbuseListTest, CountAboveTheEntriesPresentLoadsWhatIsThere) {
  const AbuseDecodeResult decoded = DecodeAbuseList(WriteAbuseList({{"one!", 1}}, 50));
  EXPECT_EQ(decoded.list.words, Words{"ONE"});
}

TEST(AbuseListTest, ForeignFilesAreRefused) {
  auto wrong_magic = WriteAbuseList({{"one!", 1}});
  wrong_magic[3] = 'X';
  EXPECT_EQ(DecodeAbuseList(wrong_magic).status, AbuseFileStatus::kForeign);
  EXPECT_EQ(DecodeAbuseList(WriteAbuseList({{"one!", 1}}, 0)).status, AbuseFileStatus::kForeign);
  EXPECT_EQ(DecodeAbuseList(WriteAbuseList({{"one!", 1}}, 10001)).status,
            AbuseFileStatus::kForeign);
  EXPECT_EQ(DecodeAbuseList(WriteAbuseList({{"one!", 1}}, -5)).status, AbuseFileStatus::kForeign);
  EXPECT_EQ(DecodeAbuseList(std::vector<uint8_t>{'Q', 'L', 'S', 'T', 0, 0}).status,
            AbuseFileStatus::kForeign);
  EXPECT_TRUE(DecodeAbuseList(wrong_magic).list.words.empty());
}

}  // namespace
}  // namespace wz::game
