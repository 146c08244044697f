#include "engine/assets/text_utils.h"

#include <gtest/gtest.h>

#include <array>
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

TEST(TextUtilsTest, SplitFieldsTable) {
  struct Case {
    const char* line;
    std::array<const char*, 5> expected;
  };
  const Case cases[] = {
      {"KEY     \"two words\"\r\n", {"KEY", "two words", "", "", ""}},
      {"a b c d e f g", {"a", "b", "c", "d", "e"}},
      {"", {"", "", "", "", ""}},
      {"     \t ", {"", "", "", "", ""}},
      {"text\"quoted part\" next", {"textquoted part", "next", "", "", ""}},
      {"\"\" x", {"", "x", "", "", ""}},
      {"\"a\" \"b\"", {"a", "b", "", "", ""}},
      {"  lead\t\ttabs  ", {"lead", "tabs", "", "", ""}},
      {"\"open quote  never closed", {"open quote  never closed", "", "", "", ""}},
      {"\xC7\xD1\xB1\xDB x", {"\xC7\xD1\xB1\xDB", "x", "", "", ""}},
  };
  for (const auto& c : cases) {
    std::array<std::string, 5> fields;
    fields.fill("stale");
    SplitFields(c.line, fields);
    for (size_t i = 0; i < fields.size(); ++i) {
      EXPECT_EQ(fields[i], c.expected[i]) << "line '" << c.line << "' field " << i;
    }
  }
}

TEST(TextUtilsTest, SplitFieldsCutsLongFields) {
  std::array<std::string, 2> fields;
  SplitFields(std::string(100, 'k') + " v", fields);
  EXPECT_EQ(fields[0], std::string(kFieldBufferBytes - 1, 'k'));
  EXPECT_EQ(fields[1], "v");
  // A cut at an odd byte keeps whole double-byte characters only.
  std::string hangul;
  for (int i = 0; i < 40; ++i) hangul += "\xC7\xD1";
  SplitFields(hangul, fields, 8);
  EXPECT_EQ(fields[0].size(), 6u);
}

TEST(TextUtilsTest, SplitFieldsStopsAtNul) {
  std::array<std::string, 2> fields;
  SplitFields(std::string_view("ab\0cd ef", 8), fields);
  EXPECT_EQ(fields[0], "ab");
  EXPECT_EQ(fields[1], "");
}

}  // namespace
}  // namespace wz
