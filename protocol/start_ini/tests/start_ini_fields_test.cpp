#include "protocol/start_ini/start_ini_fields.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace wz {
namespace {

TEST(SplitFieldsTest, SplitFieldsTable) {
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

TEST(SplitFieldsTest, SplitFieldsCutsLongFields) {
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

TEST(SplitFieldsTest, SplitFieldsStopsAtNul) {
  std::array<std::string, 2> fields;
  SplitFields(std::string_view("ab\0cd ef", 8), fields);
  EXPECT_EQ(fields[0], "ab");
  EXPECT_EQ(fields[1], "");
}

}  // namespace
}  // namespace wz
