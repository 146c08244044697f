#include "room_registry.h"

#include <gtest/gtest.h>

namespace wz::service {
namespace {

TUserKey Key(const std::string& id, int32_t conn) { return TUserKey{0, id, conn}; }

RoomCreateRequest Request(const std::string& name, uint8_t max_players = 4) {
  RoomCreateRequest request;
  request.room.RoomName = name;
  request.room.MaxPlayers = max_players;
  return request;
}

RoomUpdate Update(uint16_t number, std::initializer_list<TUserKey> players,
                  uint8_t state = ROOMSTATE_WAITING) {
  RoomUpdate update;
  update.room_number = number;
  update.state = state;
  update.room.MaxPlayers = 4;
  size_t slot = 0;
  for (const TUserKey& key : players) update.room.PlayerKeys[slot++] = key;
  return update;
}

TEST(RoomRegistry, NumbersRoomsWithTheLowestFreeNumber) {
  VirtualClock clock;
  RoomRegistry rooms(clock, 30000, CourseHoles{});
  EXPECT_EQ(rooms.Create(Key("A", 1), Request("a")), 0);
  EXPECT_EQ(rooms.Create(Key("B", 2), Request("b")), 1);
  EXPECT_EQ(rooms.Create(Key("C", 3), Request("c")), 2);
  rooms.ForgetConnection(2);  // room 1 loses its only member
  EXPECT_EQ(rooms.Create(Key("D", 4), Request("d")), 1);
}

TEST(RoomRegistry, CreatingAgainLeavesTheCreatorsOldRoom) {
  VirtualClock clock;
  RoomRegistry rooms(clock, 30000, CourseHoles{});
  ASSERT_EQ(rooms.Create(Key("A", 1), Request("first")), 0);
  ASSERT_EQ(rooms.Create(Key("A", 1), Request("second")), 0);
  EXPECT_EQ(rooms.Count(), 1u);
  EXPECT_EQ(rooms.Find(0)->summary.RoomName, "second");
}

TEST(RoomRegistry, AGameBeginsEachTimeTheRoomTurnsToPlaying) {
  VirtualClock clock;
  RoomRegistry rooms(clock, 30000, CourseHoles{});
  ASSERT_EQ(rooms.Create(Key("HOST", 1), Request("r")), 0);
  ASSERT_TRUE(rooms.Admit(0, Key("JOINER", 2), RoomMembers::Role::kPlayer));
  const std::initializer_list<TUserKey> players = {Key("HOST", 1), Key("JOINER", 2)};
  rooms.Update(1, Update(0, players));
  EXPECT_FALSE(rooms.Find(0)->game.Begun());

  rooms.Update(1, Update(0, players, ROOMSTATE_PLAYING));
  RoomGame& first = rooms.Find(0)->game;
  ASSERT_TRUE(first.Begun());
  EXPECT_TRUE(first.IsPlayer("JOINER"));
  EXPECT_TRUE(first.MayReport("JOINER"));
  // The host's regular report while it plays, then the joiner leaves: same game.
  rooms.Update(1, Update(0, players, ROOMSTATE_PLAYING));
  rooms.Drop(0, 2, true);
  EXPECT_TRUE(rooms.Find(0)->game.IsPlayer("JOINER")) << "a leaver stays a player of the game";
  EXPECT_TRUE(rooms.Find(0)->game.Left("JOINER"));

  rooms.Update(1, Update(0, {Key("HOST", 1)}));
  EXPECT_FALSE(rooms.Find(0)->game.MayReport("HOST")) << "the host's game is over";
  rooms.Update(1, Update(0, {Key("HOST", 1)}, ROOMSTATE_PLAYING));
  EXPECT_TRUE(rooms.Find(0)->game.MayReport("HOST"));
  EXPECT_FALSE(rooms.Find(0)->game.IsPlayer("JOINER"));
}

TEST(RoomRegistry, OnlyTheHostReportsAndThePlayersAreThoseWhoJoined) {
  VirtualClock clock;
  RoomRegistry rooms(clock, 30000, CourseHoles{});
  ASSERT_EQ(rooms.Create(Key("HOST", 1), Request("r")), 0);
  EXPECT_EQ(rooms.Update(2, Update(0, {Key("JOINER", 2)})), RoomRegistry::UpdateResult::kNotHost);
  EXPECT_EQ(rooms.Update(1, Update(0, {Key("HOST", 1), Key("JOINER", 2)})),
            RoomRegistry::UpdateResult::kApplied);
  EXPECT_EQ(rooms.Find(0)->summary.PlayerCount, 1) << "the joiner never joined";
  ASSERT_TRUE(rooms.Admit(0, Key("JOINER", 2), RoomMembers::Role::kPlayer));
  EXPECT_EQ(rooms.Find(0)->summary.PlayerCount, 2);
  EXPECT_EQ(rooms.Update(2, Update(0, {Key("JOINER", 2)})), RoomRegistry::UpdateResult::kNotHost);
  // The host leaves; the joiner, now first, reports the room.
  rooms.Drop(0, 1, true);
  EXPECT_EQ(rooms.Update(2, Update(0, {Key("JOINER", 2)})), RoomRegistry::UpdateResult::kApplied);
  EXPECT_EQ(rooms.Update(1, Update(0, {Key("HOST", 1)})), RoomRegistry::UpdateResult::kNotHost);
  EXPECT_EQ(rooms.Update(2, Update(0, {}, ROOMSTATE_NONE)), RoomRegistry::UpdateResult::kClosed);
  EXPECT_EQ(rooms.Find(0), nullptr);
  EXPECT_EQ(rooms.Update(2, Update(7, {})), RoomRegistry::UpdateResult::kUnknownRoom);
}

TEST(RoomRegistry, JoiningARoomLeavesTheOldOneAndAFullRoomTakesNobody) {
  VirtualClock clock;
  RoomRegistry rooms(clock, 30000, CourseHoles{});
  ASSERT_EQ(rooms.Create(Key("A", 1), Request("first")), 0);
  ASSERT_EQ(rooms.Create(Key("B", 2), Request("second")), 1);
  ASSERT_TRUE(rooms.Admit(0, Key("C", 3), RoomMembers::Role::kPlayer));
  ASSERT_TRUE(rooms.Admit(1, Key("C", 3), RoomMembers::Role::kObserver));
  EXPECT_FALSE(rooms.Find(0)->members.RoleOf(3));
  EXPECT_EQ(rooms.Find(1)->members.RoleOf(3), RoomMembers::Role::kObserver);
  for (int32_t conn = 4; conn <= 6; ++conn) {
    EXPECT_TRUE(rooms.Admit(0, Key("P" + std::to_string(conn), conn), RoomMembers::Role::kPlayer));
  }
  EXPECT_FALSE(rooms.Admit(0, Key("P7", 7), RoomMembers::Role::kPlayer));
  EXPECT_FALSE(rooms.Admit(0, Key("A", 8), RoomMembers::Role::kObserver)) << "an ID already in";
}

TEST(RoomRegistry, ARoomThatStopsReportingExpires) {
  VirtualClock clock;
  RoomRegistry rooms(clock, 30000, CourseHoles{});
  ASSERT_EQ(rooms.Create(Key("A", 1), Request("quiet")), 0);
  ASSERT_EQ(rooms.Create(Key("B", 2), Request("busy")), 1);
  clock.Advance(20000);
  rooms.Update(2, Update(1, {Key("B", 2)}));
  clock.Advance(10000);
  rooms.ExpireStale();
  EXPECT_EQ(rooms.Find(0), nullptr);
  EXPECT_NE(rooms.Find(1), nullptr);
}

TEST(RoomRegistry, PagesByKindTenToAPage) {
  VirtualClock clock;
  RoomRegistry rooms(clock, 30000, CourseHoles{});
  for (int32_t i = 0; i < 23; ++i) {
    RoomCreateRequest request = Request("room");
    request.observers_allowed = i % 2 == 0 ? 1 : 0;
    rooms.Create(Key("U" + std::to_string(i), i + 1), request);
  }
  // Room 0 starts playing, and its report no longer allows observers.
  rooms.Update(1, Update(0, {Key("U0", 1)}, ROOMSTATE_PLAYING));

  struct Case {
    uint8_t kind;
    uint16_t page;
    uint16_t pages;
    size_t rows;
    int32_t first_number;
  };
  for (const Case& c : {Case{0, 0, 3, 10, 0}, Case{0, 2, 3, 3, 20}, Case{0, 5, 3, 0, -1},
                        Case{1, 0, 3, 10, 1}, Case{2, 1, 2, 1, 22}}) {
    const RoomListAnswer page = rooms.Page(c.kind, c.page);
    EXPECT_EQ(page.page_count, c.pages) << int{c.kind} << "/" << c.page;
    ASSERT_EQ(page.rooms.size(), c.rows) << int{c.kind} << "/" << c.page;
    if (c.rows > 0) {
      EXPECT_EQ(page.rooms[0].RoomNumber, c.first_number);
    }
  }
}

}  // namespace
}  // namespace wz::service
