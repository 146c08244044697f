#include "game/config/game_config.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/testing/temp_install.h"
#include "protocol/game_info/game_info_file.h"
#include "protocol/settings_files/option_file.h"

namespace wz::game {
namespace {

class RecordedBoxes final : public ErrorBoxes {
 public:
  void ShowErrorBox(std::string_view text) override { texts.emplace_back(text); }
  std::vector<std::string> texts;
};

StartSettings FourPlayerTeams() {
  StartSettings s;
  s.club_code = 1;
  s.end_hole = 17;
  s.team_play = true;
  s.max_players = 4;
  s.my_no = 2;
  s.players[0] = {"ANN", 1, 0, 1, 0, 100};
  s.players[1] = {"BEN", 2, 0, 2, 0, 200};
  s.players[2] = {"CID", 3, 1, 3, 1, 300};
  s.players[3] = {"DOT", 4, 1, 4, 0, 400};
  return s;
}

// A complete, valid configuration in a scratch install folder.
class LoadGameConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    install.Write("Option.ini", WriteOptionFile({.acc_3d = true, .language = "ENG"}));
    install.Write("Info\\ENG\\Start.ini", WriteStartFile(FourPlayerTeams()));
    install.Write("Image\\ENG\\GameString.ini",
                  WriteGameStrings({{9, "Observers may watch."},
                                    {36, "Word list missing."},
                                    {37, "Word list foreign."},
                                    {38, "Word list damaged."}}));
    ChatMacros macros;
    macros[0] = "Nice shot!";
    install.Write("Info\\ENG\\ChatMessage.ini", WriteChatMacros(macros));
    install.Write("Info\\ENG\\Abuse.qls", WriteAbuseList({{"rude!", 3}}));
  }

  Status Load(bool windowed = false) {
    return LoadGameConfig(install.Paths(), windowed, boxes, config, match, players);
  }

  testing::TempInstall install;
  RecordedBoxes boxes;
  GameConfig config;
  MatchState match;
  PlayerSlots players = {};
};

TEST_F(LoadGameConfigTest, ReadsEveryFileAndDeletesStartIni) {
  ASSERT_TRUE(Load().Ok());
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_EQ(config.options.language, "ENG");
  EXPECT_EQ(config.start, FourPlayerTeams());
  EXPECT_EQ(config.strings[9], "Observers may watch.");
  EXPECT_EQ(config.macros[0], "Nice shot!");
  EXPECT_EQ(config.abuse.words, std::vector<std::string>{"RUDE"});
  EXPECT_EQ(match.player_count, 4);
  EXPECT_EQ(match.team_play, 1);
  EXPECT_EQ(match.team_order, (std::array<uint8_t, 2>{1, 3}));
  EXPECT_EQ(FieldText(players[2].id), "CID");
  EXPECT_EQ(players[2].balls, 300);
  EXPECT_EQ(players[2].sex, 1);
  EXPECT_EQ(players[3].sex, 0);
  EXPECT_FALSE(install.Exists("Info\\ENG\\Start.ini"));
}

TEST_F(LoadGameConfigTest, WindowModeKeepsStartIni) {
  ASSERT_TRUE(Load(/*windowed=*/true).Ok());
  EXPECT_TRUE(install.Exists("Info\\ENG\\Start.ini"));
}

TEST_F(LoadGameConfigTest, FilesAreFoundWithoutRegardToCase) {
  std::filesystem::rename(install.PathOf("Info"), install.PathOf("INFO"));
  ASSERT_TRUE(Load().Ok());
  EXPECT_FALSE(install.Exists("INFO\\ENG\\Start.ini"));
}

struct FailureCase {
  std::string name;
  std::function<void(testing::TempInstall&)> spoil;
  std::vector<std::string> boxes;
  std::string failure;  // the start of config.failure: the file, and why
};

class LoadGameConfigFailureTest : public LoadGameConfigTest,
                                  public ::testing::WithParamInterface<FailureCase> {};

// Every failure ends the start-up after its box and leaves Start.ini in place. The texts of 33 and
// 34 are still empty then, so those boxes name the file and the reason in English; the others add
// them to their text.
TEST_P(LoadGameConfigFailureTest, FailsAndKeepsStartIni) {
  GetParam().spoil(install);
  const Status loaded = Load();
  EXPECT_FALSE(loaded.Ok());
  EXPECT_EQ(loaded.Error(), config.failure);
  EXPECT_EQ(boxes.texts, GetParam().boxes);
  EXPECT_EQ(config.failure.rfind(GetParam().failure, 0), 0u) << config.failure;
  if (GetParam().name != "no_start_ini" && GetParam().name != "unknown_language") {
    EXPECT_TRUE(install.Exists("Info\\ENG\\Start.ini"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadGameConfigFailureTest,
    ::testing::Values(
        FailureCase{"no_option_ini",
                    [](auto& i) { std::filesystem::remove(i.PathOf("Option.ini")); }, {},
                    "Option.ini: not found (the game starts in its install folder"},
        FailureCase{"no_start_ini",
                    [](auto& i) { std::filesystem::remove(i.PathOf("Info\\ENG\\Start.ini")); },
                    {"Info/ENG/Start.ini: not found"}, "Info/ENG/Start.ini: not found"},
        FailureCase{"unknown_language",
                    [](auto& i) { i.Write("Option.ini", "LANGUAGE XYZ\r\n"); },
                    {"Info/XYZ/Start.ini: not found (LANGUAGE XYZ of Option.ini names no folder "
                     "Info/XYZ)"},
                    "Info/XYZ/Start.ini: not found (LANGUAGE XYZ"},
        FailureCase{"start_ini_breaks_the_game",
                    [](auto& i) { i.Write("Info\\ENG\\Start.ini", "MAXPLAYERS 9\r\n"); },
                    {"Info/ENG/Start.ini: MAXPLAYERS must be 1 to 4 (it is 9)"},
                    "Info/ENG/Start.ini: MAXPLAYERS"},
        FailureCase{"start_ini_player_number",
                    [](auto& i) {
                      i.Write("Info\\ENG\\Start.ini", "MAXPLAYERS 2\r\nMYNO 5\r\n");
                    },
                    {"Info/ENG/Start.ini: MYNO must name a player below MAXPLAYERS, or be 10 for "
                     "an observer (it is 5)"},
                    "Info/ENG/Start.ini: MYNO"},
        FailureCase{"start_ini_end_hole",
                    [](auto& i) {
                      i.Write("Info\\ENG\\Start.ini", "MAXPLAYERS 1\r\nENDHOLE 30\r\n");
                    },
                    {"Info/ENG/Start.ini: STARTHOLE and ENDHOLE must be holes 0 to 17, the end not "
                     "before the start (they are 0 and 30)"},
                    "Info/ENG/Start.ini: STARTHOLE"},
        FailureCase{"no_game_strings",
                    [](auto& i) {
                      std::filesystem::remove(i.PathOf("Image\\ENG\\GameString.ini"));
                    },
                    {"Image/ENG/GameString.ini: not found"}, "Image/ENG/GameString.ini"},
        FailureCase{"no_chat_macros",
                    [](auto& i) {
                      std::filesystem::remove(i.PathOf("Info\\ENG\\ChatMessage.ini"));
                    },
                    {"Info/ENG/ChatMessage.ini: not found"}, "Info/ENG/ChatMessage.ini"},
        FailureCase{"no_word_list",
                    [](auto& i) { std::filesystem::remove(i.PathOf("Info\\ENG\\Abuse.qls")); },
                    {"Word list missing.\nInfo/ENG/Abuse.qls: not found"}, "Info/ENG/Abuse.qls"},
        FailureCase{"foreign_word_list",
                    [](auto& i) { i.Write("Info\\ENG\\Abuse.qls", "NOTALIST...."); },
                    {"Word list foreign.\nInfo/ENG/Abuse.qls: not a word list, or its word count "
                     "is outside 1 to 10000"},
                    "Info/ENG/Abuse.qls: not a word list"},
        FailureCase{"word_count_zero",
                    [](auto& i) {
                      i.Write("Info\\ENG\\Abuse.qls", WriteAbuseList({{"rude!", 3}}, 0));
                    },
                    {"Word list foreign.\nInfo/ENG/Abuse.qls: not a word list, or its word count "
                     "is outside 1 to 10000"},
                    "Info/ENG/Abuse.qls"}),
    [](const auto& info) { return info.param.name; });

TEST_F(LoadGameConfigTest, FailedStartIniAppliesNothing) {
  install.Write("Info\\ENG\\Start.ini", "MAXPLAYERS 2\r\nMYNO 3\r\nPLAYERBALLS 0 77\r\n");
  EXPECT_FALSE(Load().Ok());
  EXPECT_EQ(match.player_count, 0);
  EXPECT_EQ(players[0].balls, 0);
}

TEST_F(LoadGameConfigTest, DamagedWordListLoadsAfterItsBox) {
  auto file = WriteAbuseList({{"rude!", 3}});
  file[5] ^= 0xFF;
  install.Write("Info\\ENG\\Abuse.qls", file);
  ASSERT_TRUE(Load().Ok());
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Word list damaged."});
  EXPECT_EQ(config.abuse.words, std::vector<std::string>{"RUDE"});
  FreeAbuseList(config);
  EXPECT_TRUE(config.abuse.words.empty());
}

TEST_F(LoadGameConfigTest, GameInfoFillsTheImpactFrames) {
  config.options.language = "ENG";
  EXPECT_EQ(ReadGameInfoFile(install.Paths(), config), kConfigFailure);
  install.Write("Info\\ENG\\GameInfo.ini", WriteGameInfo({{"FRAMECNT", 1, 2, 3, 14, ""}}));
  EXPECT_EQ(ReadGameInfoFile(install.Paths(), config), 0);
  EXPECT_EQ(config.impact_frames[1][2][3], 14);
}

}  // namespace
}  // namespace wz::game
