#include "game/chat/word_filter.h"

#include <gtest/gtest.h>

#include <string>

namespace wz {
namespace {

std::string Cp949(std::string_view utf8) { return FromUtf8(CodePage::kCp949, utf8).value(); }
std::string Cp932(std::string_view utf8) { return FromUtf8(CodePage::kCp932, utf8).value(); }

TEST(WordFilterTest, LettersUpperKeepsOnlyLetters) {
  EXPECT_EQ(LettersUpper("a-b c!9", CodePage::kCp949), "ABC");
  EXPECT_EQ(LettersUpper("Mail@Home_[x]", CodePage::kCp949), "MAIL@HOMEX");
  // Accented Latin-1 bytes and whole Korean syllables are skipped.
  EXPECT_EQ(LettersUpper("caf\xE9", CodePage::kCp949), "CAF");
  EXPECT_EQ(LettersUpper("a" + Cp949("가나") + "b", CodePage::kCp949), "AB");
}

TEST(WordFilterTest, LettersUpperStopsAtItsBuffer) {
  EXPECT_EQ(LettersUpper(std::string(300, 'q'), CodePage::kCp949).size(), 127u);
}

TEST(WordFilterTest, FindsWordsAsSubstringsOfTheLetters) {
  const AbuseList list{{"ABC", "SPAM"}};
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
    EXPECT_EQ(HoldsAbusiveWord(list, c.text, CodePage::kCp949), c.blocked);
  }
  EXPECT_FALSE(HoldsAbusiveWord(AbuseList{}, "abc", CodePage::kCp949));
}

TEST(WordFilterTest, DoubleByteTextNeverMatchesInsideACharacter) {
  // In CP949 "갃" is 81 42 and "갅" 81 43: their trail bytes are the codes of B and C.
  const std::string text = "a" + Cp949("갃갅");
  ASSERT_EQ(text, "a\x81\x42\x81\x43");
  EXPECT_EQ(LettersUpper(text, CodePage::kCp949), "A");
  EXPECT_FALSE(HoldsAbusiveWord(AbuseList{{"ABC"}}, text, CodePage::kCp949));
  EXPECT_FALSE(HoldsAbusiveWord(AbuseList{{"B"}}, Cp949("똠갃"), CodePage::kCp949));
}

TEST(WordFilterTest, JapaneseTextKeepsItsOwnLetters) {
  // Half-width katakana are single bytes and no letters; "曖" (9E 42) is skipped whole although
  // its trail byte is the code of B; the romaji around them count.
  const std::string text = Cp932("ｱｲ") + "b" + Cp932("曖") + "ad" + Cp932("日本ｶﾅ");
  EXPECT_EQ(LettersUpper(text, CodePage::kCp932), "BAD");
  EXPECT_TRUE(HoldsAbusiveWord(AbuseList{{"BAD"}}, text, CodePage::kCp932));
  EXPECT_FALSE(HoldsAbusiveWord(AbuseList{{"BBAD"}}, text, CodePage::kCp932));
}

}  // namespace
}  // namespace wz
