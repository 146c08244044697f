#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/start_ini/start_ini_check.h"
#include "protocol/start_ini/start_settings.h"

namespace wz {
namespace {

// A team game of four as a host's client writes it for game player 0.
StartSettings TeamGame() {
  StartSettings s;
  s.game_name = "Fours at dawn";
  s.club_code = 2;
  s.club_name = "Lakeside";
  s.start_hole = 9;
  s.end_hole = 17;
  s.game_level = 0;
  s.game_mode = 1;
  s.team_play = true;
  s.betting = 50;
  s.commission = 5;
  s.observer = true;
  s.ob_chat = true;
  s.opt_near = true;
  s.opt_longist = true;
  s.max_players = 4;
  s.players[0] = {"bob", 7, 0, 1, 0, 20};
  s.players[1] = {"dan", 2, 0, 3, 0, 60};
  s.players[2] = {"host", 3, 1, 0, 0, 5000};
  s.players[3] = {"cid", 1, 1, 2, 0, 0};
  return s;
}

StartIniExpectation Expect(std::string own_id, bool observer) {
  StartIniExpectation expect;
  expect.OwnID = std::move(own_id);
  expect.Observer = observer;
  expect.ClubCount = 3;
  expect.RoomPlayers = {"host", "bob", "cid", "dan"};
  return expect;
}

// Every text the host writes for its game: the game reads back what was written, and the
// receiving client's check passes it and writes the same text anew.
TEST(StartIniRoundTrip, EveryRecipientsTextReadsBackAsWritten) {
  std::vector<std::pair<StartSettings, StartIniExpectation>> recipients;
  const std::vector<std::string> ids = {"bob", "dan", "host", "cid"};
  for (int32_t p = 0; p < kMaxPlayers; ++p) {
    StartSettings player = TeamGame();
    player.my_no = p;
    recipients.emplace_back(player, Expect(ids[static_cast<size_t>(p)], false));
  }
  for (bool joining : {false, true}) {
    StartSettings observer = TeamGame();
    observer.my_no = kObserverNumber;
    observer.my_observer = true;
    observer.obs_game_join = joining;
    observer.observer_id = "eve";
    recipients.emplace_back(observer, Expect("eve", true));
  }
  for (const auto& [settings, expect] : recipients) {
    const std::string text = WriteStartFile(settings);
    const StartParseResult game = ParseStartFile(text, CodePage::kCp949);
    EXPECT_EQ(game.error, StartFileError::kNone) << expect.OwnID;
    EXPECT_EQ(game.settings, settings) << expect.OwnID;
    const StartIniCheck check = CheckStartIni(text, CodePage::kCp949, expect);
    EXPECT_EQ(check.error, StartIniError::kNone) << expect.OwnID;
    EXPECT_EQ(check.settings, settings) << expect.OwnID;
    EXPECT_EQ(WriteStartFile(check.settings), text) << expect.OwnID;
  }
}

TEST(StartIniRoundTrip, NamesWithBlanksAndDoubleByteCharactersKeepTheirBytes) {
  StartSettings s = TeamGame();
  s.game_name = "\xC7\xD1\xB1\xDB room";  // Korean, then a blank and Latin letters
  s.club_name = "Pine \xB0\xA1 Valley";
  s.my_no = 2;
  const std::string text = WriteStartFile(s);
  EXPECT_EQ(ParseStartFile(text, CodePage::kCp949).settings, s);
  const StartIniCheck check = CheckStartIni(text, CodePage::kCp949, Expect("host", false));
  EXPECT_EQ(check.error, StartIniError::kNone);
  EXPECT_EQ(check.settings, s);
}

}  // namespace
}  // namespace wz
