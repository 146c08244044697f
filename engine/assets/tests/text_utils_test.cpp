#include "engine/assets/text_utils.h"

#include <gtest/gtest.h>

#include <string>

namespace wz {
namespace {

TEST(TextUtilsTest, FormatInteger) {
  EXPECT_EQ(FormatInteger(-5), "-5");
  EXPECT_EQ(FormatInteger(0), "0");
  EXPECT_EQ(FormatInteger(INT32_MIN), "-2147483648");
}

TEST(TextUtilsTest, FormatTextIsBounded) {
  EXPECT_EQ(FormatText("%s-%03d", "ab", 7), "ab-007");
  const std::string long_text(600, 'y');
  EXPECT_EQ(FormatText("%s", long_text.c_str()).size(), kMaxTextBytes);
}

TEST(TextUtilsTest, ReplaceText) {
  struct Case {
    const char* placeholder;
    const char* text;
    const char* replacement;
    const char* expected;
  };
  const Case cases[] = {
      {"{id}", "{id} gave {id} a ball", "ABC", "ABC gave ABC a ball"},
      {"{id}", "hi {id}!", "<{id}>", "hi <{id}>!"},
      {"{id}", "no placeholder", "ABC", "no placeholder"},
      {"{id}", "{id}", "", ""},
      {"{id}", "{i{id}d}", "x", "{ixd}"},
      {"", "text stays", "x", "text stays"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReplaceText(c.placeholder, c.text, c.replacement), c.expected) << c.text;
  }
}

TEST(TextUtilsTest, ReplaceNumber) {
  EXPECT_EQ(ReplaceNumber("{ballcount}", "You have {ballcount} balls", -3), "You have -3 balls");
}

TEST(TextUtilsTest, ReplaceResultIsCutToItsBuffer) {
  std::string text;
  for (int i = 0; i < 50; ++i) text += "{id}";
  const std::string result = ReplaceText("{id}", text, "0123456789");
  EXPECT_EQ(result.size(), kMaxTextBytes);
  EXPECT_EQ(result.substr(0, 10), "0123456789");
}

}  // namespace
}  // namespace wz
