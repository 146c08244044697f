#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/config/game_strings.h"
#include "game/config/option_file.h"
#include "protocol/settings_files/option_file.h"

namespace wz::game {
namespace {

TEST(OptionFileTest, ReadsLanguageAndHardwareFlag) {
  struct Case {
    std::string text;
    std::string language;
    bool hardware_3d;
  };
  const std::vector<Case> cases = {
      {"LANGUAGE ENG\r\nACC3DOPT 0\r\n", "ENG", false},
      {"HELPMODE 1\r\nLASTLEVL 0\r\n", "KOR", true},  // neither line: KOR, hardware device
      {"ACC3DOPT 1\r\n", "KOR", true},
      {"ACC3DOPT 2\r\n", "KOR", false},
      {"LANGUAGE JPN\r\nLANGUAGE ENG\r\n", "ENG", true},  // the last line wins
      {"LANGUAGE ..\\..\\X\r\n", "X", true},  // only letters make a folder name
      {"LANGUAGE 123\r\n", "KOR", true},
      {"LANGUAGE ABCDEFGHIJKLMNOP\r\n", "ABCDEFGHIJK", true},
      {"language jpn\r\n", "KOR", true},  // keys are compared exactly
  };
  for (const Case& c : cases) {
    const GameOptions options = ParseOptionFile(c.text);
    EXPECT_EQ(options.language, c.language) << c.text;
    EXPECT_EQ(options.hardware_3d, c.hardware_3d) << c.text;
  }
  // The six lines the client writes give the game its language and device.
  EXPECT_EQ(ParseOptionFile(WriteOptionFile({.acc_3d = false, .language = "JPN"})),
            (GameOptions{"JPN", false}));
}

TEST(GameStringsTest, NumbersMustRiseFromLineToLine) {
  GameStrings strings;
  ParseGameStrings("0003 three\r\n0005 five\r\n0004 four\r\n", CodePage::kCp949, strings);
  EXPECT_EQ(strings[3], "three");
  EXPECT_EQ(strings[5], "five");
  EXPECT_EQ(strings[4], "");
}

TEST(GameStringsTest, LinesWithoutANumberAreSkipped) {
  GameStrings strings;
  ParseGameStrings("; header\r\n\r\n0002 two\r\nabc 3\r\n0001 one\r\n", CodePage::kCp949,
                   strings);
  EXPECT_EQ(strings[0], "");
  EXPECT_EQ(strings[2], "two");
  EXPECT_EQ(strings[1], "");  // still not above 2: the skipped lines carry no number
}

TEST(GameStringsTest, TextStartsAtTheSixthCharacterAndIsCut) {
  GameStrings strings;
  const std::string long_text(300, 'x');
  ParseGameStrings("0 abcdefg\r\n1\r\n0002 " + long_text + "\r\n0041 last\t\r\n0042 none\r\n",
                   CodePage::kCp949, strings);
  EXPECT_EQ(strings[0], "defg");  // "0 abc" fills the first five characters
  EXPECT_EQ(strings[1], "");
  // Lines are read up to 299 characters, texts kept up to 254.
  EXPECT_EQ(strings[2], std::string(254, 'x'));
  EXPECT_EQ(strings[41], "last");  // one final control character is dropped
}

TEST(GameStringsTest, WriterOutputReadsBack) {
  GameStrings strings;
  ParseGameStrings(WriteGameStrings({{0, "zero"}, {9, "Observers may join."}, {41, "end"}}),
                   CodePage::kCp949, strings);
  EXPECT_EQ(strings[0], "zero");
  EXPECT_EQ(strings[9], "Observers may join.");
  EXPECT_EQ(strings[41], "end");
}

TEST(ChatMacrosTest, EightLinesCutTo48Characters) {
  const std::string long_line(60, 'm');
  const ChatMacros macros =
      ReadChatMacros("hello\r\n" + long_line + "\r\nthird\r\n", CodePage::kCp949);
  EXPECT_EQ(macros[0], "hello");
  EXPECT_EQ(macros[1], std::string(48, 'm'));
  EXPECT_EQ(macros[2], "third");
  EXPECT_EQ(macros[7], "");

  ChatMacros written;
  for (size_t i = 0; i < written.size(); ++i) written[i] = "macro " + std::to_string(i);
  EXPECT_EQ(ReadChatMacros(WriteChatMacros(written), CodePage::kCp949), written);
}

TEST(ChatMacrosTest, CutNeverSplitsADoubleByteCharacter) {
  // 47 single bytes and a two-byte character: the character does not fit in 48 bytes.
  const std::string line = std::string(47, 'a') + "\xB0\xA1";
  const ChatMacros macros = ReadChatMacros(line, CodePage::kCp949);
  EXPECT_EQ(macros[0], std::string(47, 'a'));
}

}  // namespace
}  // namespace wz::game
