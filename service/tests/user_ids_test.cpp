#include "user_ids.h"

#include <gtest/gtest.h>

#include <string>

namespace wz::service {
namespace {

TEST(UserIdsTest, OnlyAsciiLettersAreUpperCasedAndBadIdsAreEmpty) {
  struct Case {
    std::string id;
    std::string keyed;
  };
  const Case cases[] = {
      {"golfer7", "GOLFER7"},
      {"@az[`AZ{", "@AZ[`AZ{"},
      // Bytes past ASCII (a double-byte name's, Latin-1 letters) keep their case.
      {"\xBF\xEE" "a\xE1\xC1", "\xBF\xEE" "A\xE1\xC1"},
      {"\x89\x63", "\x89\x43"},  // a trail byte in the letters' range is keyed as a letter
      {"", ""},
      {"two words", ""},
      {"tab\there", ""},
      {"del\x7F", ""},
      {"ABCDEFGHIJKL", "ABCDEFGHIJKL"},
      {"ABCDEFGHIJKLM", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NormalizeUserId(c.id), c.keyed) << c.id;
}

TEST(UserIdsTest, StaffNamesAreReservedInEitherSpellingOfTheirTrailBytes) {
  EXPECT_TRUE(IsReservedUserId("ADMIN"));
  EXPECT_TRUE(IsReservedUserId(NormalizeUserId("operator")));
  EXPECT_TRUE(IsReservedUserId("\x89\x5E\x89\x63\x8E\xD2"));
  EXPECT_TRUE(IsReservedUserId("\x89\x5E\x89\x43\x8E\xD2"));  // its lower-case trail byte keyed
  EXPECT_FALSE(IsReservedUserId("ADMINS"));
}

}  // namespace
}  // namespace wz::service
