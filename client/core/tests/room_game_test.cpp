#include "client/core/game/room_game.h"

#include <gtest/gtest.h>

namespace wz {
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

TEST(RoomGameTest, TheGamesViewOfTheRoom) {
  const GameRoomView view = GameRoomViewOf(TeamRoom(), Me("cid", 13, false, false), Clubs());
  EXPECT_EQ(view.RoomNumber, 7);
  EXPECT_FALSE(view.IsHost);
  ASSERT_EQ(view.Players.size(), 4u);
  EXPECT_EQ(view.Players[3].ConnNo, 14);
  ASSERT_EQ(view.Observers.size(), 1u);
  EXPECT_EQ(view.Report.HolesPlayed, 9);
  EXPECT_EQ(view.Report.Club, 1);
  EXPECT_EQ(view.Report.Course, 1);
  EXPECT_EQ(view.Report.Own.UserID, "cid");
}

}  // namespace
}  // namespace wz
