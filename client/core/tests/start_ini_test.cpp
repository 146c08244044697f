#include "client/core/game/start_ini.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/room/game_payloads.h"
#include "protocol/start_ini/start_ini_check.h"

namespace wz::client {
namespace {

StartIniGame ThreePlayers() {
  StartIniGame game;
  game.RoomName = "Sunday round";
  game.Club = 1;
  game.ClubName = "Pine Valley";
  game.StartHole = 0;
  game.EndHole = 8;
  game.GameLevel = 1;
  game.GameMode = 2;
  game.Betting = 100;
  game.Commission = 10;
  game.ObserversAllowed = true;
  game.ObserverChat = false;
  game.OptGive = true;
  game.Players = {{"host", 3, 0, 5000, 0, 11}, {"bob", 7, 1, -20, 0, 12}, {"cid", 1, 2, 40, 0, 13}};
  return game;
}

StartIniGame FourInTeams() {
  StartIniGame game = ThreePlayers();
  game.TeamPlay = true;
  game.Players = {{"host", 3, 0, 5000, 1, 11},
                  {"bob", 7, 1, 20, 0, 12},
                  {"cid", 1, 2, 40, 1, 13},
                  {"dan", 2, 3, 60, 0, 14}};
  return game;
}

std::string LastLine(const std::string& text) {
  const size_t end = text.rfind("\r\n");
  const size_t start = text.rfind("\r\n", end - 1);
  return text.substr(start + 2, end - start - 2);
}

TEST(StartIniTest, LaidOutKeyByKeyWithPlayersInGameOrder) {
  const std::string text = StartIniForPlayer(StartSettingsOf(ThreePlayers()), 1);
  EXPECT_EQ(text,
            "GAMENAME         \"Sunday round\"\r\n"
            "CLUBCODE         1\r\n"
            "CLUBNAME         \"Pine Valley\"\r\n"
            "STARTHOLE        0\r\n"
            "ENDHOLE          8\r\n"
            "GAMELEVEL        1\r\n"
            "GAMEMODE         2\r\n"
            "TEAMPLAY         0\r\n"
            "BETTING          100\r\n"
            "COMMISSION       10\r\n"
            "OBSERVER         1\r\n"
            "OBCHAT           0\r\n"
            "OPTGIVE          1\r\n"
            "FREE             0\r\n"
            "MAXPLAYERS       3\r\n"
            "PLAYERID         0 host\r\nPLAYERLEVEL      0 3\r\nPLAYERCOLOR      0 0\r\n"
            "PLAYERTYPE       0 0\r\nPLAYERSEX        0 1\r\nPLAYERBALLS      0 5000\r\n"
            "PLAYERID         1 bob\r\nPLAYERLEVEL      1 7\r\nPLAYERCOLOR      1 1\r\n"
            "PLAYERTYPE       1 1\r\nPLAYERSEX        1 1\r\nPLAYERBALLS      1 0\r\n"
            "PLAYERID         2 cid\r\nPLAYERLEVEL      2 1\r\nPLAYERCOLOR      2 2\r\n"
            "PLAYERTYPE       2 2\r\nPLAYERSEX        2 1\r\nPLAYERBALLS      2 40\r\n"
            "MYNO              1\r\n");
}

TEST(StartIniTest, ThreePlayersDifferOnlyInTheirNumberAndTheHostStartsFirst) {
  StartIniGame game = ThreePlayers();
  game.ObserversAllowed = false;
  const std::vector<StartIniDelivery> plan = PlanStartIni(game, "host", true, false);
  ASSERT_EQ(plan.size(), 3u);
  EXPECT_TRUE(plan[0].OwnFile);
  EXPECT_FALSE(plan[1].OwnFile);
  EXPECT_EQ(plan[1].ConnNo, 12);
  EXPECT_EQ(plan[2].ConnNo, 13);
  for (size_t p = 0; p < plan.size(); ++p) {
    EXPECT_EQ(LastLine(plan[p].Text), "MYNO              " + std::to_string(p));
    EXPECT_EQ(plan[p].Text.size(), plan[0].Text.size());
    EXPECT_EQ(plan[p].Text.substr(0, plan[p].Text.size() - 4),
              plan[0].Text.substr(0, plan[0].Text.size() - 4));
  }
}

TEST(StartIniTest, TeamPlayPutsTeamZeroFirstAndColoursByTeam) {
  const std::vector<StartIniDelivery> plan = PlanStartIni(FourInTeams(), "host", true, false);
  ASSERT_EQ(plan.size(), 4u);
  // Game order: bob, dan (team 0), host, cid (team 1).
  EXPECT_EQ(plan[0].ConnNo, 12);
  EXPECT_EQ(plan[1].ConnNo, 14);
  EXPECT_TRUE(plan[2].OwnFile);
  EXPECT_EQ(plan[3].ConnNo, 13);
  const std::string& text = plan[2].Text;
  EXPECT_NE(text.find("PLAYERID         0 bob\r\n"), std::string::npos);
  EXPECT_NE(text.find("PLAYERID         2 host\r\n"), std::string::npos);
  for (const char* colour : {"PLAYERCOLOR      0 0\r\n", "PLAYERCOLOR      1 0\r\n",
                             "PLAYERCOLOR      2 1\r\n", "PLAYERCOLOR      3 1\r\n"}) {
    EXPECT_NE(text.find(colour), std::string::npos) << colour;
  }
  EXPECT_EQ(LastLine(text), "MYNO              2");
}

// What the game reads from the texts the host plans: the players in game order with their team
// colours and men's golfers, each recipient's own number, and the observer's lines.
TEST(StartIniTest, TheGameReadsEveryTextTheHostPlans) {
  StartIniGame game = FourInTeams();
  game.Observers = {{"eve", 21}};
  const std::vector<StartIniDelivery> plan = PlanStartIni(game, "host", true, false);
  ASSERT_EQ(plan.size(), 5u);
  const std::vector<std::string> ids = {"bob", "dan", "host", "cid"};
  const std::vector<uint8_t> colours = {0, 0, 1, 1};
  for (size_t recipient = 0; recipient < plan.size(); ++recipient) {
    const StartParseResult read = ParseStartFile(plan[recipient].Text, CodePage::kCp949);
    ASSERT_EQ(read.error, StartFileError::kNone) << recipient;
    const StartSettings& s = read.settings;
    EXPECT_TRUE(s.team_play);
    EXPECT_EQ(s.max_players, 4);
    for (size_t p = 0; p < ids.size(); ++p) {
      EXPECT_EQ(s.players[p].id, ids[p]);
      EXPECT_EQ(s.players[p].colour, colours[p]);
      EXPECT_EQ(s.players[p].sex, 0);  // a man's golfer
    }
    const bool observer = recipient == 4;
    EXPECT_EQ(s.my_no, observer ? kObserverNumber : static_cast<int32_t>(recipient));
    EXPECT_EQ(s.my_observer, observer);
    EXPECT_EQ(s.observer_id, observer ? "eve" : "");
  }
  EXPECT_FALSE(ParseStartFile(plan[4].Text, CodePage::kCp949).settings.obs_game_join);
}

TEST(StartIniTest, ObserversGetTheirOwnLinesOnlyWhenObserversAreAllowed) {
  StartIniGame game = ThreePlayers();
  game.Observers = {{"eve", 21}, {"watcher12345", 22}};
  std::vector<StartIniDelivery> plan = PlanStartIni(game, "host", true, false);
  ASSERT_EQ(plan.size(), 5u);
  const StartIniDelivery& eve = plan[3];
  EXPECT_EQ(eve.ConnNo, 21);
  EXPECT_FALSE(eve.OwnFile);
  EXPECT_TRUE(
      eve.Text.ends_with("MYNO             10\r\nOBSGAMEJOIN      0\r\nMYOBSERVER       "
                         "1\r\nOBSERVERID       eve\r\n"));
  // The payload is sized as for an empty ID and 20 more bytes: L + 27.
  const size_t empty_id_length = eve.Text.size() - 3;
  EXPECT_EQ(EncodeStartGamePayload(5, eve.Text, eve.ZeroPadding).size(), empty_id_length + 27);
  EXPECT_EQ(EncodeStartGamePayload(5, plan[4].Text, plan[4].ZeroPadding).size(),
            plan[4].Text.size() - 12 + 27);

  game.ObserversAllowed = false;
  plan = PlanStartIni(game, "host", true, false);
  EXPECT_EQ(plan.size(), 3u);
}

TEST(StartIniTest, AnObserverJoiningARunningGameWritesOnlyItsOwnText) {
  StartIniGame game = ThreePlayers();
  game.Observers = {{"eve", 21}, {"fay", 22}};
  const std::vector<StartIniDelivery> plan = PlanStartIni(game, "fay", false, true);
  ASSERT_EQ(plan.size(), 1u);
  EXPECT_TRUE(plan[0].OwnFile);
  EXPECT_TRUE(plan[0].Text.ends_with(
      "OBSGAMEJOIN      1\r\nMYOBSERVER       1\r\nOBSERVERID       fay\r\n"));
}

TEST(StartIniTest, NamesCannotAddLinesOrBreakTheirQuotes) {
  StartIniGame game = ThreePlayers();
  game.RoomName = "evil\"\r\nMYNO 3\r\n";
  const std::string text = WriteStartFile(StartSettingsOf(game));
  EXPECT_NE(text.find("GAMENAME         \"evilMYNO 3\"\r\n"), std::string::npos);
}

TEST(StartIniTest, TheStartMessageCarriesTheTextUpToItsNul) {
  const std::vector<uint8_t> payload = EncodeStartGamePayload(7, "A 1\r\n", 3);
  EXPECT_EQ(payload.size(), 6u + 5 + 1 + 3);
  EXPECT_EQ(ReadStartGameText(payload), std::optional<std::string>("A 1\r\n"));
  const std::vector<uint8_t> no_nul(payload.begin(), payload.begin() + 11);
  EXPECT_EQ(ReadStartGameText(no_nul), std::nullopt);
}

StartIniExpectation ExpectPlayer(std::string id) {
  StartIniExpectation expect;
  expect.OwnID = std::move(id);
  expect.ClubCount = 4;
  expect.RoomPlayers = {"host", "bob", "cid", "dan"};
  return expect;
}

TEST(StartIniTest, AReceivedTextIsWrittenAnewFromItsValues) {
  const std::string sent = StartIniForPlayer(StartSettingsOf(ThreePlayers()), 1);
  StartIniCheck check = CheckStartIni(sent, CodePage::kCp949, ExpectPlayer("bob"));
  ASSERT_EQ(check.error, StartIniError::kNone);
  EXPECT_EQ(WriteStartFile(check.settings), sent);

  const std::string teams = StartIniForPlayer(StartSettingsOf(FourInTeams()), 3);
  check = CheckStartIni(teams, CodePage::kCp949, ExpectPlayer("cid"));
  ASSERT_EQ(check.error, StartIniError::kNone);
  EXPECT_EQ(WriteStartFile(check.settings), teams);

  // Unknown keys, stray blanks and LF-only line ends do not survive the rewrite.
  std::string odd = sent;
  odd.insert(0, "EVIL             rm -rf\r\n");
  check = CheckStartIni(odd, CodePage::kCp949, ExpectPlayer("bob"));
  ASSERT_EQ(check.error, StartIniError::kNone);
  EXPECT_EQ(WriteStartFile(check.settings), sent);
}

TEST(StartIniTest, AnObserversTextMustNameThatObserver) {
  StartIniGame game = ThreePlayers();
  const StartSettings common = StartSettingsOf(game);
  StartIniExpectation expect = ExpectPlayer("eve");
  expect.Observer = true;
  const std::string text = StartIniForObserver(common, "eve", false);
  StartIniCheck check = CheckStartIni(text, CodePage::kCp949, expect);
  ASSERT_EQ(check.error, StartIniError::kNone);
  EXPECT_EQ(WriteStartFile(check.settings), text);
  EXPECT_EQ(
      CheckStartIni(StartIniForObserver(common, "fay", false), CodePage::kCp949, expect).error,
      StartIniError::kNotForMe);
  EXPECT_EQ(CheckStartIni(StartIniForPlayer(common, 0), CodePage::kCp949, expect).error,
            StartIniError::kNotForMe);
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(StartIniTest, HostileValuesFromAForgedHostAreRefused) {
  const std::string good = StartIniForPlayer(StartSettingsOf(ThreePlayers()), 1);
  const std::string teams = StartIniForPlayer(StartSettingsOf(FourInTeams()), 3);
  struct Case {
    const char* what;
    std::string text;
    StartIniError error;
  };
  const std::vector<Case> cases = {
      {"another player's number", Replace(good, "MYNO              1", "MYNO              2"),
       StartIniError::kNotForMe},
      {"a number past the players", Replace(good, "MYNO              1", "MYNO              3"),
       StartIniError::kNotForMe},
      {"an observer's number", Replace(good, "MYNO              1", "MYNO             10"),
       StartIniError::kNotForMe},
      {"no number", Replace(good, "MYNO              1\r\n", ""), StartIniError::kBadLine},
      {"five players", Replace(good, "MAXPLAYERS       3", "MAXPLAYERS       5"),
       StartIniError::kOutOfRange},
      {"no players", Replace(good, "MAXPLAYERS       3", "MAXPLAYERS       0"),
       StartIniError::kOutOfRange},
      {"fewer players than lines", Replace(good, "MAXPLAYERS       3", "MAXPLAYERS       2"),
       StartIniError::kBadPlayers},
      {"a player without lines", Replace(good, "MAXPLAYERS       3", "MAXPLAYERS       4"),
       StartIniError::kBadPlayers},
      {"a player number past four", good + "PLAYERID         7 mallory\r\n",
       StartIniError::kBadPlayers},
      {"a negative player number", good + "PLAYERBALLS      -1 5\r\n", StartIniError::kBadPlayers},
      {"a player line without its value", good + "PLAYERID         2 \r\n",
       StartIniError::kBadPlayers},
      {"hole 19", Replace(good, "ENDHOLE          8", "ENDHOLE          18"),
       StartIniError::kOutOfRange},
      {"end before start", Replace(good, "STARTHOLE        0", "STARTHOLE        9"),
       StartIniError::kOutOfRange},
      {"negative hole", Replace(good, "STARTHOLE        0", "STARTHOLE        -1"),
       StartIniError::kOutOfRange},
      {"unknown club", Replace(good, "CLUBCODE         1", "CLUBCODE         4"),
       StartIniError::kOutOfRange},
      {"level 3", Replace(good, "GAMELEVEL        1", "GAMELEVEL        3"),
       StartIniError::kOutOfRange},
      {"mode 3", Replace(good, "GAMEMODE         2", "GAMEMODE         3"),
       StartIniError::kOutOfRange},
      {"flag 2", Replace(good, "OBSERVER         1", "OBSERVER         2"),
       StartIniError::kOutOfRange},
      {"commission 101", Replace(good, "COMMISSION       10", "COMMISSION       101"),
       StartIniError::kOutOfRange},
      {"bet past 16 bits", Replace(good, "BETTING          100", "BETTING          70000"),
       StartIniError::kOutOfRange},
      {"overflowing number",
       Replace(good, "BETTING          100", "BETTING          99999999999999999999"),
       StartIniError::kBadLine},
      {"trailing letters", Replace(good, "BETTING          100", "BETTING          100x"),
       StartIniError::kBadLine},
      {"golfer 8", Replace(good, "PLAYERTYPE       2 2", "PLAYERTYPE       2 8"),
       StartIniError::kOutOfRange},
      {"negative balls", Replace(good, "PLAYERBALLS      2 40", "PLAYERBALLS      2 -40"),
       StartIniError::kOutOfRange},
      {"a woman's golfer", Replace(good, "PLAYERSEX        2 1", "PLAYERSEX        2 0"),
       StartIniError::kOutOfRange},
      {"a wrong colour", Replace(good, "PLAYERCOLOR      2 2", "PLAYERCOLOR      2 0"),
       StartIniError::kOutOfRange},
      {"a missing line", Replace(good, "PLAYERBALLS      2 40\r\n", ""), StartIniError::kBadLine},
      {"a long ID", Replace(good, "PLAYERID         2 cid", "PLAYERID         2 cid4567890123"),
       StartIniError::kBadText},
      {"a repeated ID", Replace(good, "PLAYERID         2 cid", "PLAYERID         2 host"),
       StartIniError::kBadPlayers},
      {"a stranger", Replace(good, "PLAYERID         2 cid", "PLAYERID         2 mallory"),
       StartIniError::kStranger},
      {"an unquoted name", Replace(good, "\"Pine Valley\"", "Pine Valley"),
       StartIniError::kBadText},
      {"a long club name", Replace(good, "Pine Valley", std::string(52, 'x')),
       StartIniError::kBadText},
      {"a player file saying observer", good + "MYOBSERVER       1\r\n", StartIniError::kNotForMe},
      {"three in teams", Replace(teams, "MAXPLAYERS       4", "MAXPLAYERS       3"),
       StartIniError::kBadPlayers},
      {"a team colour out of order", Replace(teams, "PLAYERCOLOR      1 0", "PLAYERCOLOR      1 1"),
       StartIniError::kOutOfRange},
  };
  for (const Case& c : cases) {
    const bool teams_text = c.text.find("TEAMPLAY         1") != std::string::npos;
    const std::string own = teams_text ? "cid" : "bob";
    EXPECT_EQ(CheckStartIni(c.text, CodePage::kCp949, ExpectPlayer(own)).error, c.error) << c.what;
  }
}

}  // namespace
}  // namespace wz::client
