// The room's game through the client: the host's start hands every player its Start.ini, the
// games' messages go through the room to the other games, and the result brings the room back.
#include <gtest/gtest.h>

#include "client/core/byte_codec.h"
#include "client/core/client_game.h"
#include "client/core/link_envelope.h"
#include "fake_game_link.h"
#include "room_fixture.h"
#include "temp_folder.h"

namespace wz::testing_client {
namespace {

std::vector<uint8_t> GameMessage(const std::string& sender, int32_t code, std::vector<uint8_t> body) {
  ByteWriter payload;
  payload.I32(code).Bytes(body);
  return link::EncodeEnvelope(link::LinkEnvelope{sender, "", payload.Take()});
}

bool Received(const FakeGameLink& link, const std::vector<uint8_t>& block) {
  for (const std::vector<uint8_t>& got : link.received) {
    if (got == block) return true;
  }
  return false;
}

// The install folder the games' Start.ini files go to.
std::filesystem::path LanguageFolder(const TempFolder& folder) {
  std::filesystem::create_directories(folder.Root() / "Info" / RoomConfig().Language());
  return folder.Root();
}

struct TwoPlayers {
  TwoPlayers()
      : service(RoomConfig(), LanguageFolder(folder)), a(service.Add("ANN")), b(service.Add("BEN")) {
    a.client.AttachGameLink(a_link);
    b.client.AttachGameLink(b_link);
    a_link.window = true;
    b_link.window = true;
    CreateRoom(service, a);
    JoinRoom(service, b);
    b.Room().ReadyClick();
    service.Pump();
  }

  TempFolder folder;
  FakeRelayService service;
  Member& a;
  Member& b;
  FakeGameLink a_link;
  FakeGameLink b_link;
};

TEST(GameWiring, TheHostsStartStartsEveryPlayersGame) {
  TwoPlayers t;
  t.a.Room().StartClick();
  t.service.Pump();
  EXPECT_EQ(t.a_link.starts, 1);
  EXPECT_EQ(t.b_link.starts, 1);
  ASSERT_NE(t.b.client.Game(), nullptr);
  EXPECT_TRUE(t.a.client.Game()->Running());
  EXPECT_TRUE(t.b.client.Game()->Running());
  EXPECT_TRUE(t.a.timers.IsRunning(TimerId::kGamePoll));
  EXPECT_TRUE(t.b.timers.IsRunning(TimerId::kGamePoll));
}

TEST(GameWiring, AGamesMessageReachesTheOtherGameThroughTheRoom) {
  TwoPlayers t;
  t.a.Room().StartClick();
  t.service.Advance(1000);
  const std::vector<uint8_t> shot = GameMessage("ANN", link::GM_SHOT, std::vector<uint8_t>(12, 7));
  t.a.client.Game()->FromGame(shot);
  t.service.Advance(500);
  EXPECT_TRUE(Received(t.b_link, shot));
  EXPECT_TRUE(Received(t.a_link, shot)) << "a message to every player reaches the own game too";
  // A member's message naming another sender is not handed on.
  const std::vector<uint8_t> forged = GameMessage("ANN", link::GM_SHOT, std::vector<uint8_t>(12, 9));
  t.b.client.Game()->FromGame(forged);
  t.service.Advance(500);
  EXPECT_FALSE(Received(t.a_link, forged));
}

TEST(GameWiring, TheResultBringsTheRoomBackToWaiting) {
  TwoPlayers t;
  t.a.Room().StartClick();
  t.service.Advance(1000);
  ASSERT_EQ(t.a.State().State, ROOMSTATE_PLAYING);
  std::vector<uint8_t> result(66, 0);
  result[0] = 2;
  t.a.client.Game()->FromGame(GameMessage("ANN", link::GM_RESULT, result));
  t.service.Pump();
  EXPECT_FALSE(t.a.client.Game()->Running());
  EXPECT_EQ(t.a.State().State, ROOMSTATE_WAITING);
  const std::optional<RoomUpdate> report = DecodeRoomUpdate(t.service.updates.back());
  ASSERT_TRUE(report);
  EXPECT_EQ(report->state, ROOMSTATE_WAITING) << "the host tells the service";
}

bool ReceivedCode(const FakeGameLink& link, int32_t code) {
  for (const std::vector<uint8_t>& got : link.received) {
    const std::optional<link::LinkEnvelope> envelope = link::DecodeEnvelope(got);
    if (envelope && envelope->Code() == code) return true;
  }
  return false;
}

TEST(GameWiring, APlayerLeavingWhileTheGameRunsIsToldToTheOtherGame) {
  TwoPlayers t;
  t.a.Room().StartClick();
  t.service.Advance(1000);
  ASSERT_TRUE(t.a.client.Game()->Running());
  EXPECT_FALSE(t.b.Room().QuitClick());
  t.service.Advance(500);
  EXPECT_TRUE(ReceivedCode(t.a_link, link::GM_PLAYER_LEFT));
}

TEST(GameWiring, APlayerWhoClosesTheGameLeavesTheRoomAndTheOtherGameHearsOfIt) {
  TwoPlayers t;
  t.a.Room().StartClick();
  t.service.Advance(1000);
  ASSERT_TRUE(t.b.client.Game()->Running());
  // BEN's game says it closes by itself, then its window goes.
  t.b.client.Game()->FromGame(GameMessage("BEN", link::GM_GAME_END, {0}));
  t.b_link.window = false;
  t.service.Advance(8000);
  EXPECT_EQ(t.b.client.ChatRoom(), nullptr) << "BEN left the room";
  EXPECT_NE(t.b.client.Lobby(), nullptr);
  EXPECT_TRUE(t.b.BoxLines().empty()) << "no message for a game closed on purpose";
  EXPECT_EQ(t.a.State().PlayerCount, 1);
  EXPECT_TRUE(ReceivedCode(t.a_link, link::GM_PLAYER_LEFT));
}

TEST(GameWiring, AGameThatNeverShowsItsWindowEndsWithAMessage) {
  TwoPlayers t;
  t.b_link.window = false;
  t.a.Room().StartClick();
  t.service.Advance(16000);
  EXPECT_FALSE(t.b.timers.IsRunning(TimerId::kGamePoll));
  EXPECT_EQ(t.b.State().State, ROOMSTATE_WAITING);
  EXPECT_EQ(t.b.BoxLines(), Lines({48, 111}));
  EXPECT_EQ(t.b.client.ChatRoom(), nullptr) << "the client left the room";
}

}  // namespace
}  // namespace wz::testing_client
