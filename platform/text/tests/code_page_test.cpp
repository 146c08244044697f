#include "platform/text/code_page.h"

#include <gtest/gtest.h>

namespace wz {
namespace {

// "한글" in CP949 and "あい" in CP932, spelled as bytes so the test does not depend on the
// source file's encoding.
const std::string kHangul = "\xC7\xD1\xB1\xDB";
const std::string kHiragana = "\x82\xA0\x82\xA2";
const std::string kHalfWidthKatakana = "\xB1\xB2";  // two one-byte characters in CP932

TEST(CodePageTest, LanguagesMapToTheirCodePages) {
  EXPECT_EQ(CodePageOfLanguage("KOR"), CodePage::kCp949);
  EXPECT_EQ(CodePageOfLanguage("ENG"), CodePage::kCp949);
  EXPECT_EQ(CodePageOfLanguage("JPN"), CodePage::kCp932);
}

TEST(CodePageTest, CutsNeverSplitADoubleByteCharacter) {
  struct Case {
    CodePage cp;
    std::string text;
    size_t max;
    std::string expected;
  };
  const Case cases[] = {
      {CodePage::kCp949, "ab" + kHangul, 3, "ab"},
      {CodePage::kCp949, "ab" + kHangul, 4, "ab\xC7\xD1"},
      {CodePage::kCp949, "ab" + kHangul, 5, "ab\xC7\xD1"},
      {CodePage::kCp949, "ab" + kHangul, 6, "ab" + kHangul},
      {CodePage::kCp949, "a" + kHangul, 2, "a"},
      {CodePage::kCp949, "abc", 0, ""},
      {CodePage::kCp932, kHiragana, 3, "\x82\xA0"},
      {CodePage::kCp932, kHalfWidthKatakana, 1, "\xB1"},
      // A lone lead byte at the end is one character.
      {CodePage::kCp949, "a\xC7", 2, "a\xC7"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CutToBytes(c.cp, c.text, c.max), c.expected) << c.text << " / " << c.max;
  }
}

TEST(CodePageTest, ConvertsToAndFromUtf8) {
  EXPECT_EQ(ToUtf8(CodePage::kCp949, kHangul), std::string("\xED\x95\x9C\xEA\xB8\x80"));
  EXPECT_EQ(FromUtf8(CodePage::kCp949, "\xED\x95\x9C\xEA\xB8\x80"), kHangul);
  EXPECT_EQ(ToUtf8(CodePage::kCp932, kHiragana), std::string("\xE3\x81\x82\xE3\x81\x84"));
  EXPECT_EQ(FromUtf8(CodePage::kCp932, "\xE3\x81\x82\xE3\x81\x84"), kHiragana);
  EXPECT_EQ(ToUtf8(CodePage::kCp949, "plain"), std::string("plain"));
}

TEST(CodePageTest, RefusesInvalidOrUnrepresentableText) {
  EXPECT_FALSE(ToUtf8(CodePage::kCp949, "\xC7"));        // cut character
  EXPECT_FALSE(FromUtf8(CodePage::kCp949, "\xFF\xFE"));  // not UTF-8
  EXPECT_FALSE(FromUtf8(CodePage::kCp932, "\xED\x95\x9C"));  // Hangul has no CP932 form
}

TEST(CodePageTest, UpToNulStopsAtTheFirstNul) {
  EXPECT_EQ(UpToNul(std::string_view("ab\0cd", 5)), "ab");
  EXPECT_EQ(UpToNul("abc"), "abc");
}

}  // namespace
}  // namespace wz
