#include "protocol/start_ini/start_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wz {
namespace {

StartSettings TwoPlayerGame() {
  StartSettings s;
  s.game_name = "Sunday round";
  s.club_code = 3;
  s.club_name = "Lakeside";
  s.start_hole = 0;
  s.end_hole = 8;
  s.game_level = 1;
  s.game_mode = 2;
  s.betting = 50;
  s.commission = 5;
  s.observer = true;
  s.opt_near = true;
  s.max_players = 2;
  s.my_no = 1;
  s.players[0] = {"ALICE", 7, 0, 3, 0, 1200};
  s.players[1] = {"BOB", 2, 1, 5, 0, 300};
  return s;
}

TEST(StartSettingsTest, WrittenFileReadsBack) {
  const StartSettings settings = TwoPlayerGame();
  const std::string text = WriteStartFile(settings);
  EXPECT_NE(text.find("CLUBNAME         \"Lakeside\"\r\n"), std::string::npos);
  EXPECT_NE(text.find("PLAYERID         1 BOB\r\n"), std::string::npos);
  EXPECT_NE(text.find("MYNO              1\r\n"), std::string::npos);
  const StartParseResult parsed = ParseStartFile(text, CodePage::kCp949);
  EXPECT_EQ(parsed.error, StartFileError::kNone);
  EXPECT_EQ(parsed.settings, settings);
}

TEST(StartSettingsTest, ObserverLinesReadBack) {
  StartSettings settings = TwoPlayerGame();
  settings.my_no = kObserverNumber;
  settings.my_observer = true;
  settings.obs_game_join = false;
  settings.observer_id = "WATCHER";
  const StartParseResult parsed = ParseStartFile(WriteStartFile(settings), CodePage::kCp949);
  EXPECT_EQ(parsed.error, StartFileError::kNone);
  EXPECT_EQ(parsed.settings, settings);
}

// Lines added after a valid two-player file, and what each gives.
struct LineCase {
  std::string name;
  std::string extra;
  StartFileError error;
  std::function<bool(const StartSettings&)> check;
};

class StartLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(StartLineTest, ExtraLineGives) {
  const LineCase& c = GetParam();
  const StartParseResult parsed =
      ParseStartFile(WriteStartFile(TwoPlayerGame()) + c.extra, CodePage::kCp949);
  EXPECT_EQ(parsed.error, c.error);
  if (c.check) {
    EXPECT_TRUE(c.check(parsed.settings));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartLineTest,
    ::testing::Values(
        LineCase{"team_play_2_is_off", "TEAMPLAY 2\r\n", StartFileError::kNone,
                 [](const StartSettings& s) { return !s.team_play; }},
        LineCase{"sex_0_is_a_woman", "PLAYERSEX 1 0\r\n", StartFileError::kNone,
                 [](const StartSettings& s) { return s.players[1].sex == 1; }},
        LineCase{"sex_1_is_a_man", "PLAYERSEX 1 1\r\n", StartFileError::kNone,
                 [](const StartSettings& s) { return s.players[1].sex == 0; }},
        LineCase{"no_obsgamejoin_line_is_1", "", StartFileError::kNone,
                 [](const StartSettings& s) { return s.obs_game_join; }},
        LineCase{"last_line_wins", "BETTING 70\r\nBETTING 80\r\n", StartFileError::kNone,
                 [](const StartSettings& s) { return s.betting == 80; }},
        LineCase{"keys_compare_exactly", "betting 70\r\n", StartFileError::kNone,
                 [](const StartSettings& s) { return s.betting == 50; }},
        LineCase{"player_number_outside_is_skipped", "PLAYERBALLS 4 99\r\nPLAYERBALLS -1 9\r\n",
                 StartFileError::kNone,
                 [](const StartSettings& s) { return s.players[0].balls == 1200; }},
        LineCase{"golfer_type_clamped", "PLAYERTYPE 0 12\r\nPLAYERCOLOR 1 -3\r\n",
                 StartFileError::kNone,
                 [](const StartSettings& s) {
                   return s.players[0].golfer_type == 7 && s.players[1].colour == 0;
                 }},
        LineCase{"level_clamped_to_a_byte", "PLAYERLEVEL 0 999\r\n", StartFileError::kNone,
                 [](const StartSettings& s) { return s.players[0].level == 255; }},
        LineCase{"long_id_cut", "PLAYERID 0 ABCDEFGHIJKLMNOP\r\n", StartFileError::kNone,
                 [](const StartSettings& s) { return s.players[0].id == "ABCDEFGHIJKL"; }},
        LineCase{"long_observer_id_cut", "OBSERVERID ABCDEFGHIJKLMNOPQRS\r\n",
                 StartFileError::kNone,
                 [](const StartSettings& s) { return s.observer_id == "ABCDEFGHIJKLMNO"; }},
        LineCase{"observer_number", "MYNO 10\r\n", StartFileError::kNone, nullptr},
        LineCase{"overflow", "BETTING 4294967296\r\n", StartFileError::kNumberOverflow, nullptr},
        LineCase{"no_players", "MAXPLAYERS 0\r\n", StartFileError::kBadPlayerCount, nullptr},
        LineCase{"five_players", "MAXPLAYERS 5\r\n", StartFileError::kBadPlayerCount, nullptr},
        LineCase{"team_play_with_two", "TEAMPLAY 1\r\n", StartFileError::kBadPlayerCount, nullptr},
        LineCase{"my_no_past_players", "MYNO 2\r\n", StartFileError::kBadPlayerNumber, nullptr},
        LineCase{"my_no_negative", "MYNO -1\r\n", StartFileError::kBadPlayerNumber, nullptr},
        LineCase{"start_hole_18", "STARTHOLE 18\r\nENDHOLE 18\r\n", StartFileError::kBadHoles,
                 nullptr},
        LineCase{"end_before_start", "STARTHOLE 5\r\nENDHOLE 4\r\n", StartFileError::kBadHoles,
                 nullptr},
        LineCase{"game_mode_3", "GAMEMODE 3\r\n", StartFileError::kBadGameMode, nullptr},
        LineCase{"game_level_3", "GAMELEVEL 3\r\n", StartFileError::kBadGameLevel, nullptr}),
    [](const auto& info) { return info.param.name; });

TEST(StartSettingsTest, TeamPlayWithFourPlayers) {
  StartSettings settings = TwoPlayerGame();
  settings.max_players = 4;
  settings.team_play = true;
  settings.players[2] = {"CAROL", 1, 1, 0, 0, 10};
  settings.players[3] = {"DAVE", 1, 1, 0, 1, 10};
  const StartParseResult parsed = ParseStartFile(WriteStartFile(settings), CodePage::kCp949);
  EXPECT_EQ(parsed.error, StartFileError::kNone);
  EXPECT_TRUE(parsed.settings.team_play);
  EXPECT_EQ(parsed.settings.players[3].sex, 1);
}

TEST(StartSettingsTest, LongLinesAreReadWholeBeforeCutting) {
  // A line longer than the read limit must not turn its tail into a line of its own.
  const std::string text = WriteStartFile(TwoPlayerGame()) + "CLUBNAME \"" +
                           std::string(300, 'x') + "BETTING 999\"\r\n";
  const StartParseResult parsed = ParseStartFile(text, CodePage::kCp949);
  EXPECT_EQ(parsed.error, StartFileError::kNone);
  EXPECT_EQ(parsed.settings.betting, 50);
  EXPECT_EQ(parsed.settings.club_name, std::string(51, 'x'));
}

}  // namespace
}  // namespace wz
