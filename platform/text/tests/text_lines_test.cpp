#include "platform/text/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/ascii_case.h"

namespace wz {
namespace {

TEST(TextLinesTest, CrLfAndCrLfPairsEndLines) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"", {}},
      {"\n\r", {"", ""}},
  };
  for (const Case& c : cases) {
    const auto lines = SplitTextLines(c.text);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), c.lines) << c.text;
  }
}

TEST(TextLinesTest, LeadingIntegerReadsSignAndDigitsAndRefusesOverflow) {
  EXPECT_EQ(ParseLeadingInteger("42"), 42);
  EXPECT_EQ(ParseLeadingInteger("-7x"), -7);
  EXPECT_EQ(ParseLeadingInteger("+3"), 3);
  EXPECT_EQ(ParseLeadingInteger("abc"), 0);
  EXPECT_EQ(ParseLeadingInteger(""), 0);
  EXPECT_EQ(ParseLeadingInteger("2147483647"), 2147483647);
  EXPECT_EQ(ParseLeadingInteger("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(ParseLeadingInteger("2147483648"), std::nullopt);
  EXPECT_EQ(ParseLeadingInteger("99999999999999999999"), std::nullopt);
}

TEST(TextLinesTest, TrimCaseAndFinalControlLeaveDoubleByteTextAlone) {
  struct Case {
    std::string text;
    std::string trimmed;
    std::string upper;
    std::string lower;
    std::string without_final_control;
  };
  const std::vector<Case> cases = {
      {" \tjpn \r\n", "jpn", " \tJPN \r\n", " \tjpn \r\n", " \tjpn \r"},
      {"", "", "", "", ""},
      {"\xC7\xD1" "a\x1A", "\xC7\xD1" "a\x1A", "\xC7\xD1" "A\x1A", "\xC7\xD1" "a\x1A",
       "\xC7\xD1" "a"},
      {"Mixed Case 1", "Mixed Case 1", "MIXED CASE 1", "mixed case 1", "Mixed Case 1"},
      // The neighbours of the letters, and Latin-1 and code page 949 letters, keep their case.
      {"@AZ[`az{\xC1\xE1\xB0\xA1", "@AZ[`az{\xC1\xE1\xB0\xA1", "@AZ[`AZ{\xC1\xE1\xB0\xA1",
       "@az[`az{\xC1\xE1\xB0\xA1", "@AZ[`az{\xC1\xE1\xB0\xA1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TrimBlanks(c.text), c.trimmed) << c.text;
    EXPECT_EQ(UpperAscii(c.text), c.upper) << c.text;
    EXPECT_EQ(LowerAscii(c.text), c.lower) << c.text;
    EXPECT_EQ(WithoutFinalControl(c.text), c.without_final_control) << c.text;
  }
}

}  // namespace
}  // namespace wz
