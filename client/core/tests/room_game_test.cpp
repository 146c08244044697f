#include "client/core/game/room_game.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "protocol/room/game_payloads.h"
#include "client_core_fakes/temp_folder.h"

namespace wz::client {
namespace {

ClientGameInfo Clubs() {
  ClientGameInfo info;
  info.clubs.resize(2);
  info.clubs[1].name = "Lakeside";
  info.clubs[1].course_count = 2;
  info.clubs[1].courses[1] = {"Back nine", 9, 17};
  info.golfer_counts = {6, 2};
  return info;
}

TRoomState TeamRoom() {
  TRoomState room;
  room.RoomNumber = 7;
  room.RoomName = "Fours";
  room.PlayerCount = 4;
  room.MaxPlayers = 4;
  room.GameLevel = 1;
  room.GameMode = 2;
  room.Betting = 30;
  room.TeamPlay = 1;
  room.Club = 1;
  room.Course = 1;
  room.OptNear = 1;
  room.ObserversAllowed = 1;
  room.ObserverCount = 1;
  room.Players[0] = {{4, "host", 11}, 'M', 2, 900, 1, 1};
  room.Players[1] = {{3, "bob", 12}, 'M', 1, -50, 1, 0};
  room.Players[2] = {{2, "cid", 13}, 'M', 3, 40, 1, 1};
  room.Players[3] = {{1, "dan", 14}, 'M', 0, 60, 1, 0};
  room.Observers[0] = {1, "eve", 21};
  room.Observers[1] = {1, "stale", 22};  // past ObserverCount
  return room;
}

TMyInfo Me(const std::string& id, int32_t conn, bool host, bool observer) {
  TMyInfo my;
  my.UserKey = {1, id, conn};
  my.RoomNo = 7;
  my.IsHost = host ? 1 : 0;
  my.IsObserver = observer ? 1 : 0;
  return my;
}

TEST(RoomGameTest, TheRoomsSettingsBecomeTheStartTexts) {
  const StartIniGame game = StartIniGameOf(TeamRoom(), Clubs(), 5, "E");
  EXPECT_EQ(game.ClubName, "Lakeside");
  EXPECT_EQ(game.StartHole, 9);
  EXPECT_EQ(game.EndHole, 17);
  EXPECT_EQ(game.Commission, 5);
  EXPECT_TRUE(game.Free);
  EXPECT_TRUE(game.OptNear);
  ASSERT_EQ(game.Players.size(), 4u);
  EXPECT_EQ(game.Players[1].Balls, 0);
  ASSERT_EQ(game.Observers.size(), 1u);
  EXPECT_FALSE(StartIniGameOf(TeamRoom(), Clubs(), 5, "A").Free);
}

TEST(RoomGameTest, EveryMemberAcceptsTheTextTheHostBuiltForIt) {
  const TRoomState room = TeamRoom();
  const ClientGameInfo info = Clubs();
  const std::vector<StartIniDelivery> plan =
      PlanStartIni(StartIniGameOf(room, info, 5, ""), "host", true, false);
  ASSERT_EQ(plan.size(), 5u);
  const std::vector<std::pair<std::string, int32_t>> members = {
      {"bob", 12}, {"dan", 14}, {"host", 11}, {"cid", 13}, {"eve", 21}};
  for (size_t i = 0; i < plan.size(); ++i) {
    const auto& [id, conn] = members[i];
    EXPECT_EQ(plan[i].OwnFile, id == "host");
    if (!plan[i].OwnFile) {
      EXPECT_EQ(plan[i].ConnNo, conn);
    }
    const StartIniCheck check =
        CheckStartIni(plan[i].Text, CodePage::kCp949,
                      StartIniExpectationOf(room, Me(id, conn, false, i == 4), info));
    EXPECT_EQ(check.error, StartIniError::kNone) << id;
    EXPECT_EQ(WriteStartFile(check.settings), plan[i].Text);
  }
}

TEST(RoomGameTest, TheReportsSayWhereTheGameIsPlayed) {
  const GameReportContext context =
      GameReportContextOf(TeamRoom(), Me("cid", 13, false, false), Clubs());
  EXPECT_EQ(context.RoomNumber, 7);
  EXPECT_EQ(context.HolesPlayed, 9);
  EXPECT_EQ(context.GameLevel, 1);
  EXPECT_EQ(context.Club, 1);
  EXPECT_EQ(context.Course, 1);
  EXPECT_EQ(context.Own.UserID, "cid");
  EXPECT_EQ(context.Own.ConnNo, 13);
}

// Bob's text from amy's room, as the host sends it.
struct HostText {
  StartIniGame TwoPlayers() const {
    StartIniGame game;
    game.RoomName = "Evening";
    game.ClubName = "Lakeside";
    game.EndHole = 2;
    game.Players = {{"amy", 1, 0, 100, 0, 101}, {"bob", 2, 1, 200, 0, 102}};
    return game;
  }
  StartIniExpectation Bob() const {
    StartIniExpectation expect;
    expect.OwnID = "bob";
    expect.RoomPlayers = {"amy", "bob"};
    return expect;
  }
  const std::string text = StartIniForPlayer(StartSettingsOf(TwoPlayers()), 1);
};

TEST(RoomGameTest, AHostsTextIsTakenOnlyFromTheHostAndWrittenAnewFromWhatItSays) {
  const HostText h;
  constexpr int32_t kHost = 101;
  std::vector<uint8_t> no_nul = EncodeStartGamePayload(4, h.text, 0);
  no_nul.pop_back();
  const struct {
    const char* what;
    int32_t sender;
    std::vector<uint8_t> payload;
    std::optional<std::string> taken;
  } cases[] = {
      {"the host's text", kHost, EncodeStartGamePayload(4, h.text, 0), h.text},
      {"a key the game does not know is dropped", kHost,
       EncodeStartGamePayload(4, "GUEST            1\r\n" + h.text, 0), h.text},
      {"from another member", 102, EncodeStartGamePayload(4, h.text, 0), std::nullopt},
      {"without its NUL", kHost, no_nul, std::nullopt},
      {"another player's text", kHost,
       EncodeStartGamePayload(4, StartIniForPlayer(StartSettingsOf(h.TwoPlayers()), 0), 0),
       std::nullopt},
  };
  for (const auto& c : cases) {
    std::optional<std::string> taken = StartIniFromHost(c.sender, kHost, c.payload);
    if (taken) taken = CheckedStartIni(*taken, "KOR", h.Bob());
    EXPECT_EQ(taken, c.taken) << c.what;
  }
}

TEST(RoomGameTest, TheOwnStartIniGoesIntoTheLanguageFolderOrFailsWithAReason) {
  testing_client::TempFolder folder;
  folder.Write("Info/KOR/keep", "");
  const InstallPaths install{folder.Root()};
  const HostText h;
  EXPECT_TRUE(WriteStartIni(install, "KOR", h.text));
  EXPECT_EQ(folder.Read("Info/KOR/Start.ini"), h.text);
  const Status outside = WriteStartIni(install, "../../x", h.text);
  EXPECT_FALSE(outside);
  EXPECT_FALSE(outside.Error().empty());
}

}  // namespace
}  // namespace wz::client
