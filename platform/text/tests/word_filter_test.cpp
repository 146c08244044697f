#include "platform/text/word_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wz {
namespace {

std::string Cp949(std::string_view utf8) { return FromUtf8(CodePage::kCp949, utf8).value(); }
std::string Cp932(std::string_view utf8) { return FromUtf8(CodePage::kCp932, utf8).value(); }

TEST(LettersOnly, KeepsAsciiLettersAndTheAtSignAndDropsKoreanWhole) {
  EXPECT_EQ(LettersOnly(CodePage::kCp949, "a1b-C"), "abC");
  EXPECT_EQ(LettersOnly(CodePage::kCp949, "@x[y]"), "@xy");
  EXPECT_EQ(LettersOnly(CodePage::kCp949, "Mail@Home_[x]"), "Mail@Homex");
  // Accented Latin-1 bytes and whole Korean syllables are skipped.
  EXPECT_EQ(LettersOnly(CodePage::kCp949, "caf\xE9"), "caf");
  EXPECT_EQ(LettersOnly(CodePage::kCp949, "a" + Cp949("가나") + "b"), "ab");
  // "바보a": two Korean characters; the second's trail byte 0x61 is not the letter a.
  EXPECT_EQ(LettersOnly(CodePage::kCp949, "\xB9\xD9\x81\x61z"), "z");
  EXPECT_EQ(LettersOnly(CodePage::kCp949, "\xBF\xE5 \xBC\xB3"), "");
}

TEST(LettersOnly, CountsADoubleByteCharacterAsOneNonLetter) {
  EXPECT_TRUE(IsLettersOnly(CodePage::kCp949, "KOR"));
  EXPECT_TRUE(IsLettersOnly(CodePage::kCp949, ""));
  EXPECT_FALSE(IsLettersOnly(CodePage::kCp949, "K0R"));
  EXPECT_FALSE(IsLettersOnly(CodePage::kCp949, "..\\x"));
  EXPECT_FALSE(IsLettersOnly(CodePage::kCp949, "A" + Cp949("한글")));
  // The trail byte 0x41 ('A') of a double-byte character is not a letter of its own.
  EXPECT_EQ(LettersOnly(CodePage::kCp949, "x\x81\x41y"), "xy");
  EXPECT_EQ(LettersOnly(CodePage::kCp932, "a\x82\xA0" "b1c"), "abc");
}

TEST(WordFilter, FindsWordsAsSubstringsOfTheLetters) {
  const std::vector<std::string> words = {"ABC", "spam"};
  struct Case {
    std::string text;
    bool blocked;
  };
  const Case cases[] = {
      {"ABC", true},
      {"a-b-c", true},
      {"xxabcxx", true},
      {"s p a m!", true},
      {"ab", false},
      {"a1bc", true},
      {"hello", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(HoldsForbiddenWord(words, CodePage::kCp949, c.text, LetterCase::kIgnored), c.blocked);
  }
  EXPECT_FALSE(HoldsForbiddenWord({}, CodePage::kCp949, "abc", LetterCase::kIgnored));
  const std::vector<std::string> empty_word = {""};
  EXPECT_FALSE(HoldsForbiddenWord(empty_word, CodePage::kCp949, "abc", LetterCase::kIgnored));
}

TEST(WordFilter, ComparesAsTheyStandWhenCaseCounts) {
  const std::vector<std::string> words = {"Rude"};
  EXPECT_TRUE(HoldsForbiddenWord(words, CodePage::kCp949, "so r-u-d-e", LetterCase::kIgnored));
  EXPECT_FALSE(HoldsForbiddenWord(words, CodePage::kCp949, "so r-u-d-e", LetterCase::kExact));
  EXPECT_TRUE(HoldsForbiddenWord(words, CodePage::kCp949, "so R u d e!", LetterCase::kExact));
}

TEST(WordFilter, DoubleByteTextNeverMatchesInsideACharacter) {
  // In CP949 "갃" is 81 42 and "갅" 81 43: their trail bytes are the codes of B and C.
  const std::string text = "a" + Cp949("갃갅");
  ASSERT_EQ(text, "a\x81\x42\x81\x43");
  EXPECT_EQ(LettersOnly(CodePage::kCp949, text), "a");
  const std::vector<std::string> abc = {"ABC"};
  const std::vector<std::string> b = {"B"};
  EXPECT_FALSE(HoldsForbiddenWord(abc, CodePage::kCp949, text, LetterCase::kIgnored));
  EXPECT_FALSE(HoldsForbiddenWord(b, CodePage::kCp949, Cp949("똠갃"), LetterCase::kIgnored));
}

TEST(WordFilter, JapaneseTextKeepsItsOwnLetters) {
  // Half-width katakana are single bytes and no letters; "曖" (9E 42) is skipped whole although
  // its trail byte is the code of B; the romaji around them count.
  const std::string text = Cp932("ｱｲ") + "b" + Cp932("曖") + "ad" + Cp932("日本ｶﾅ");
  EXPECT_EQ(LettersOnly(CodePage::kCp932, text), "bad");
  const std::vector<std::string> bad = {"BAD"};
  const std::vector<std::string> bbad = {"BBAD"};
  EXPECT_TRUE(HoldsForbiddenWord(bad, CodePage::kCp932, text, LetterCase::kIgnored));
  EXPECT_FALSE(HoldsForbiddenWord(bbad, CodePage::kCp932, text, LetterCase::kIgnored));
}

}  // namespace
}  // namespace wz
