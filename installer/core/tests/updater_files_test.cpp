#include "installer/updater_files.h"

#include <gtest/gtest.h>

#include <string>

#include "protocol/settings_files/option_file.h"
#include "protocol/settings_files/version_file.h"

namespace wz::installer {
namespace {

// The language the updater takes from Option.ini.
std::string OptionLanguage(std::string_view text) { return ReadOptionFile(text).options.language; }

TEST(UpdaterTexts, NumberedLinesFillAFixedTable) {
  const auto result = ParseUpdaterTexts(
      "00 127.0.0.1\r\n\r\n01 http://127.0.0.1/update/ \r\n   \r\n07 Tarvel Update\r\n"
      "03  Done.  \r\n99 last\r\n-1 negative\r\n05");
  ASSERT_TRUE(result) << result.Error();
  const UpdaterTexts& texts = *result;
  EXPECT_EQ(texts[0], "127.0.0.1");
  EXPECT_EQ(texts[1], "http://127.0.0.1/update/");
  EXPECT_EQ(texts[2], "");
  EXPECT_EQ(texts[3], "Done.");  // out of order: still in its place
  EXPECT_EQ(texts[5], "");
  EXPECT_EQ(texts[7], "Tarvel Update");
  EXPECT_EQ(texts[99], "last");
}

TEST(UpdaterTexts, ALineWithoutANumberRefusesTheFile) {
  for (std::string_view text : {"00 host\nxx text\n", "0x text", "7 text", " 7 text"}) {
    const Result<UpdaterTexts> refused = ParseUpdaterTexts(text);
    ASSERT_FALSE(refused) << text;
    EXPECT_NE(refused.Error().find("has no number"), std::string::npos) << refused.Error();
  }
}

TEST(UpdaterTexts, OptionLanguageIsTheLastLanguageLine) {
  // Its three columns as they stand, blanks kept; a level the client would refuse is passed over.
  EXPECT_EQ(OptionLanguage("LANGUAGE  JP\r\nLASTLEVL x\r\n"), " JP");
  EXPECT_EQ(OptionLanguage("HELPMODE 0\r\nLANGUAGE KOR\r\nlanguage eng\r\n"), "ENG");
  EXPECT_EQ(OptionLanguage("HELPMODE 0\r\n"), "");
  EXPECT_EQ(OptionLanguage("LANGUAGE"), "");
  EXPECT_EQ(OptionLanguage("LANGUAGE JPNX"), "JPN");
}

TEST(UpdaterTexts, VersionIsTheLastLine) {
  EXPECT_EQ(LastVersionLine("1.0.0\r\n"), "1.0.0");
  EXPECT_EQ(LastVersionLine("1.0.0\r\n1.0.1"), "1.0.1");
  EXPECT_EQ(LastVersionLine("1.0.0\r\n\r\n"), "");
  EXPECT_EQ(LastVersionLine(""), "");
  EXPECT_EQ(LastVersionLine(" 1.0 "), " 1.0 ");
}

TEST(UpdaterTexts, OnlySafeVersionsGoIntoAnAddress) {
  for (std::string_view good : {"", "1.0.1", "v2_beta-3"}) EXPECT_TRUE(IsSafeVersion(good));
  for (std::string_view bad : {"1.0/../../x", "1.0?x=1", "1 0", "1.0#", "%2e%2e", "1\\0"}) {
    EXPECT_FALSE(IsSafeVersion(bad)) << bad;
  }
}

}  // namespace
}  // namespace wz::installer
