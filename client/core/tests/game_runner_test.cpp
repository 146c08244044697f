#include "client/core/game/game_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/byte_codec.h"
#include "protocol/frame/packet_codes.h"
#include "protocol/room/game_payloads.h"
#include "fake_game_link.h"
#include "temp_folder.h"

namespace wz {
namespace {

using testing_client::FakeGameLink;
using testing_client::TempFolder;

class RoomSide final : public GameRouteOutput {
 public:
  void SendRelay(int32_t conn_no, std::vector<uint8_t>) override { relays.push_back(conn_no); }
  void SendToService(std::vector<uint8_t> body) override { service.push_back(PacketCodeOf(body)); }
  void DeliverToGame(std::span<const uint8_t>, bool) override { ++delivered_here; }
  void GameFinished() override { ++finished; }
  void GameClosedItself() override {}
  void ChatReport(std::vector<std::string>) override {}

  std::vector<int32_t> relays;
  std::vector<int32_t> service;
  int delivered_here = 0;
  int finished = 0;
};

StartIniGame TwoPlayers() {
  StartIniGame game;
  game.RoomName = "Evening";
  game.ClubName = "Lakeside";
  game.EndHole = 2;
  game.Players = {{"amy", 1, 0, 100, 0, 101}, {"bob", 2, 1, 200, 0, 102}};
  return game;
}

constexpr int32_t kHostConn = 101;

struct RunnerFixture : ::testing::Test {
  RunnerFixture() {
    folder.Write("Info/KOR/keep", "");
    runner.SetOnVanished([this](bool closed_itself) { vanished.push_back(closed_itself); });
    GameRoomView room;
    room.RoomNumber = 4;
    room.Own = {2, "bob", 102};
    room.Players = {{1, "amy", 101}, {2, "bob", 102}};
    room.Report.Own = room.Own;
    runner.Router().SetRoom(room);
    expect.OwnID = "bob";
    expect.RoomPlayers = {"amy", "bob"};
  }
  std::vector<uint8_t> StartPayload(const std::string& text) {
    return EncodeStartGamePayload(4, text, 0);
  }
  GameRunner::StartResult FromHost(const std::vector<uint8_t>& payload,
                                    int32_t sender = kHostConn) {
    std::string error;
    return runner.StartFromHost("KOR", sender, kHostConn, payload, expect, error);
  }
  void Run(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += GameLauncher::kPollMs) {
      clock.Advance(GameLauncher::kPollMs);
      runner.Poll();
    }
  }
  std::vector<uint8_t> FromGame(int32_t code, std::vector<uint8_t> body) {
    ByteWriter payload;
    payload.I32(code).Bytes(body);
    return EncodeEnvelope(LinkEnvelope{MakeEnvelopeId("bob"), {}, payload.Take()});
  }

  TempFolder folder;
  InstallPaths install{folder.Root()};
  VirtualClock clock;
  FakeGameLink link;
  RoomSide room_side;
  GameRunner runner{install, clock, link, room_side, "Observers:"};
  StartIniExpectation expect;
  std::vector<bool> vanished;
  const std::string text = StartIniForPlayer(StartSettingsOf(TwoPlayers()), 1);
};

TEST_F(RunnerFixture, TheHostsTextIsWrittenAnewAndTheGameStarts) {
  EXPECT_EQ(FromHost(StartPayload("GUEST            1\r\n" + text)),
            GameRunner::StartResult::kStarted);
  EXPECT_EQ(folder.Read("Info/KOR/Start.ini"), text);
  EXPECT_EQ(link.starts, 1);
  EXPECT_TRUE(runner.GameRunning());
}

TEST_F(RunnerFixture, ASecondStartWhileTheGameRunsIsIgnored) {
  ASSERT_EQ(FromHost(StartPayload(text)), GameRunner::StartResult::kStarted);
  const std::string other = StartIniForPlayer(StartSettingsOf(TwoPlayers()), 1) + "X 1\r\n";
  EXPECT_EQ(FromHost(StartPayload(other)), GameRunner::StartResult::kIgnored);
  std::string error;
  EXPECT_EQ(runner.StartWithText("KOR", text, error), GameRunner::StartResult::kIgnored);
  EXPECT_EQ(link.starts, 1);
}

TEST_F(RunnerFixture, TextsFromAnotherMemberOrFailingTheirChecksStartNothing) {
  EXPECT_EQ(FromHost(StartPayload(text), 102), GameRunner::StartResult::kRefused);
  EXPECT_EQ(FromHost(StartPayload(StartIniForPlayer(StartSettingsOf(TwoPlayers()), 0))),
            GameRunner::StartResult::kRefused);
  std::vector<uint8_t> no_nul = StartPayload(text);
  no_nul.pop_back();
  EXPECT_EQ(FromHost(no_nul), GameRunner::StartResult::kRefused);
  EXPECT_FALSE(std::filesystem::exists(folder.Root() / "Info/KOR/Start.ini"));
  EXPECT_EQ(link.starts, 0);
  EXPECT_FALSE(runner.GameRunning());
}

TEST_F(RunnerFixture, AFileThatCannotBeWrittenStartsNoGame) {
  std::string error;
  EXPECT_EQ(runner.StartWithText("../../x", text, error), GameRunner::StartResult::kWriteFailed);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(link.starts, 0);
  EXPECT_EQ(FromHost(StartPayload(text)), GameRunner::StartResult::kStarted);
}

TEST_F(RunnerFixture, TheResultEndsTheGameAndTheNextStartIsTaken) {
  link.window = true;
  ASSERT_EQ(FromHost(StartPayload(text)), GameRunner::StartResult::kStarted);
  Run(1000);
  runner.Router().FromGame(FromGame(GM_HOLE_SCORE, {0, 4, 0}));
  std::vector<uint8_t> result(66, 0);
  result[0] = 2;
  runner.Router().FromGame(FromGame(GM_RESULT, result));
  EXPECT_EQ(room_side.finished, 1);
  EXPECT_FALSE(runner.GameRunning());
  EXPECT_TRUE(runner.GameEnded());
  EXPECT_EQ(room_side.service, std::vector<int32_t>{30040});  // not the host: no result
  link.window = false;
  Run(10000);
  EXPECT_TRUE(vanished.empty());
  EXPECT_EQ(FromHost(StartPayload(text)), GameRunner::StartResult::kStarted);
  EXPECT_EQ(link.starts, 2);
}

TEST_F(RunnerFixture, AGameThatGoesAwayIsReportedWithWhetherItSaidSo) {
  ASSERT_EQ(FromHost(StartPayload(text)), GameRunner::StartResult::kStarted);
  Run(GameLauncher::kLaunchTimeoutMs);
  EXPECT_EQ(vanished, std::vector<bool>{false});
  EXPECT_FALSE(runner.GameRunning());

  link.window = true;
  ASSERT_EQ(FromHost(StartPayload(text)), GameRunner::StartResult::kStarted);
  Run(1000);
  runner.Router().FromGame(FromGame(GM_GAME_END, {'G', 'a', 'm', 'e', 'E', 'n', 'd', 0, 0}));
  link.window = false;
  Run(GameLauncher::kWatchMs + GameLauncher::kWatchLookMs);
  EXPECT_EQ(vanished, (std::vector<bool>{false, true}));
}

TEST_F(RunnerFixture, MembersMessagesReachTheGameThroughTheLauncher) {
  ASSERT_EQ(FromHost(StartPayload(text)), GameRunner::StartResult::kStarted);
  const std::vector<uint8_t> chat =
      EncodeEnvelope(LinkEnvelope{MakeEnvelopeId("amy"), {}, {0, 0, 0, 0, 'h', 0, 0}});
  EXPECT_TRUE(runner.Router().FromMember(101, EncodeGameMessagePayload(4, chat)));
  EXPECT_EQ(runner.Launcher().Queued(), 1u);
  link.window = true;
  Run(1000);
  EXPECT_EQ(link.received, std::vector<std::vector<uint8_t>>{chat});
  EXPECT_EQ(room_side.delivered_here, 0);
}

}  // namespace
}  // namespace wz
