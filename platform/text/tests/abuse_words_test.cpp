#include "platform/text/abuse_words.h"

#include <gtest/gtest.h>

namespace wz {
namespace {

TEST(AbuseWords, DecodesWordsInTheirStoredCaseAndDropsTheLastCharacter) {
  const AbuseWords decoded = DecodeAbuseWords(WriteAbuseList({{"Spam!", 3}, {"junk\r", 6}}));
  EXPECT_EQ(decoded.status, AbuseFileStatus::kLoaded);
  EXPECT_EQ(decoded.words, (std::vector<std::string>{"Spam", "junk"}));
}

TEST(AbuseWords, DoubleByteWordsSurviveEveryRotation) {
  const std::string korean = "\xBF\xE5\xBC\xB3";  // two CP949 characters
  for (uint8_t rotation = 0; rotation < 8; ++rotation) {
    const AbuseWords decoded = DecodeAbuseWords(WriteAbuseList({{korean + "!", rotation}}));
    ASSERT_EQ(decoded.words.size(), 1u) << int{rotation};
    EXPECT_EQ(decoded.words[0], korean);
  }
}

}  // namespace
}  // namespace wz
