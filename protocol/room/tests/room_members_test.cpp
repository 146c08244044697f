#include "protocol/room/room_members.h"

#include <gtest/gtest.h>

namespace wz {
namespace {

TRoomState RoomOfTwoAndAWatcher() {
  TRoomState room;
  room.PlayerCount = 2;
  room.Players[0].Key = {3, "KIM", 11};
  room.Players[1].Key = {5, "PARK", 12};
  room.Players[2].Key = {1, "LEFT", 13};  // past the count: no longer a member
  room.ObserverCount = 1;
  room.Observers[0] = {2, "JUNG", 20};
  room.Observers[1] = {2, "GONE", 21};
  return room;
}

TEST(RoomMembersTest, FindsPlayersAndObserversByIdOnlyBelowTheirCounts) {
  const TRoomState room = RoomOfTwoAndAWatcher();
  EXPECT_EQ(PlayerSlotOf(room, "PARK"), 1u);
  EXPECT_EQ(PlayerSlotOf(room, "LEFT"), std::nullopt);
  EXPECT_EQ(PlayerSlotOf(room, "JUNG"), std::nullopt);
  EXPECT_EQ(ObserverEntryOf(room, "JUNG"), 0u);
  EXPECT_EQ(ObserverEntryOf(room, "GONE"), std::nullopt);
  EXPECT_EQ(ObserverEntryOf(room, "KIM"), std::nullopt);
}

TEST(RoomMembersTest, FindsTheMemberOnAConnection) {
  const TRoomState room = RoomOfTwoAndAWatcher();
  ASSERT_NE(MemberOnConnection(room, 12), nullptr);
  EXPECT_EQ(MemberOnConnection(room, 12)->UserID, "PARK");
  ASSERT_NE(MemberOnConnection(room, 20), nullptr);
  EXPECT_EQ(MemberOnConnection(room, 20)->UserID, "JUNG");
  EXPECT_EQ(MemberOnConnection(room, 13), nullptr);
  EXPECT_EQ(MemberOnConnection(room, 21), nullptr);
}

TEST(RoomMembersTest, CountsBeyondTheRecordNeverReadPastIt) {
  TRoomState room = RoomOfTwoAndAWatcher();
  room.PlayerCount = 200;
  room.ObserverCount = 200;
  EXPECT_EQ(PlayerSlotOf(room, "NOBODY"), std::nullopt);
  EXPECT_EQ(ObserverEntryOf(room, "NOBODY"), std::nullopt);
  EXPECT_EQ(MemberOnConnection(room, 99), nullptr);
}

}  // namespace
}  // namespace wz
