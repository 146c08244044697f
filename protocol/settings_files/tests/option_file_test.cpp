#include "protocol/settings_files/option_file.h"

#include <gtest/gtest.h>

#include <string>

namespace wz {
namespace {

TEST(OptionFileTest, EachLineRuleCutsKeyAndValue) {
  struct Case {
    std::string line;
    std::string columns_key, columns_value, words_key, words_value;
  };
  const Case cases[] = {
      {"LANGUAGE JPN", "LANGUAGE", "JPN", "LANGUAGE", "JPN"},
      {"language jpn", "LANGUAGE", "jpn", "language", "jpn"},
      {"LANGUAGE  JPN", "LANGUAGE", " JPN", "LANGUAGE", "JPN"},
      {"ACC3DOPT\t10 x", "ACC3DOPT", "10 x", "ACC3DOPT", "10"},
      {"KEY 1", "KEY 1", "", "KEY", "1"},
      {"", "", "", "", ""},
      {"ACC3DOPT " + std::string(250, ' ') + "1", "ACC3DOPT", std::string(250, ' ') + "1",
       "ACC3DOPT", ""},
  };
  for (const Case& c : cases) {
    const auto columns = OptionLines(c.line, OptionLineRule::kColumns);
    const auto words = OptionLines(c.line, OptionLineRule::kWords);
    ASSERT_EQ(columns.size(), c.line.empty() ? 0u : 1u) << c.line;
    if (c.line.empty()) continue;
    EXPECT_EQ(columns[0].key, c.columns_key) << c.line;
    EXPECT_EQ(columns[0].value, c.columns_value) << c.line;
    EXPECT_EQ(words[0].key, c.words_key) << c.line;
    EXPECT_EQ(words[0].value, c.words_value) << c.line;
  }
}

TEST(OptionFileTest, TheLastLineOfAKeyWinsAndFlagsAreABeginningOne) {
  const OptionFileContent content = ReadOptionFile(
      "helpmode 1\r\nLASTLEVL 7\r\nlanguage jpnese\r\nSTARTOPT 1\r\nEXTRA    x\r\nSTARTOPT 0\r\n"
      "OFFRMEMO 10\nACC3DOPT  1");
  EXPECT_FALSE(content.unreadable_level);
  EXPECT_EQ(content.options, (ClientOptions{true, 7, false, "JPN", false, true}));
}

TEST(OptionFileTest, ALevelThatIsNoDigitIsAnErrorButTheOtherLinesAreStillRead) {
  for (const char* level : {"LASTLEVL x", "LASTLEVL", "LASTLEVL -1"}) {
    const OptionFileContent content =
        ReadOptionFile(std::string("LASTLEVL 4\r\n") + level + "\r\nLANGUAGE eng\r\n");
    EXPECT_TRUE(content.unreadable_level) << level;
    EXPECT_EQ(content.options.last_level, 4) << level;
    EXPECT_EQ(content.options.language, "ENG") << level;
  }
}

TEST(OptionFileTest, WritesExactlyTheSixLinesThatReadBackTheSame) {
  const ClientOptions options{false, 3, true, "KOR", true, false};
  const std::string text = WriteOptionFile(options);
  EXPECT_EQ(text,
            "HELPMODE 0\r\nLASTLEVL 3\r\nACC3DOPT 1\r\nLANGUAGE KOR\r\nSTARTOPT 1\r\n"
            "OFFRMEMO 0\r\n");
  EXPECT_EQ(ReadOptionFile(text).options, options);
}

}  // namespace
}  // namespace wz
