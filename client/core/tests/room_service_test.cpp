#include <gtest/gtest.h>

#include <memory>

#include "client/core/client_core.h"
#include "client/core/lobby_screen.h"
#include "client/core/room_creation.h"
#include "client/core/room_screen.h"
#include "client/core/server_sel_screen.h"
#include "client_fixture.h"
#include "service_harness/service_process.h"
#include "service_harness/socket_transport.h"

namespace wz {
namespace {

using testing_client::FakeUi;

// One client core on real sockets, on its own virtual time.
struct SocketClient {
  SocketClient(const InstallPaths& install, ClientConfig config, const std::string& id)
      : timers(clock),
        client(ClientServices{install, clock, timers, ui, dispatch, game}, std::move(config),
               ParseLaunchArgs({"multi", id, "pw"}, CodePage::kCp949)) {
    timers.SetCallback([this](TimerId timer) { client.OnTimer(timer); });
    timers.Stop(TimerId::kUpgradeCopy);
  }

  VirtualClock clock;
  VirtualTimers timers;
  FakeUi ui;
  SocketTransport dispatch;
  SocketTransport game;
  ClientCore client;
};

class RoomsAgainstService : public testing::Test {
 protected:
  void SetUp() override {
    std::optional<ServiceProcess> started = ServiceProcess::Start(GAMESERVICE_PROGRAM);
    ASSERT_TRUE(started.has_value()) << "gameservice did not start";
    service_.emplace(std::move(*started));
  }

  SocketClient& Add(const std::string& id) {
    ClientConfig config = testing_client::TestConfig();
    config.game_info.servers = {{"Local", "127.0.0.1", service_->DispatchPort(), ""}};
    TClubInfo club;
    club.name = "Club";
    club.course_count = 2;
    config.game_info.clubs = {club};
    config.game_info.club_order = {0};
    config.game_info.golfer_counts = {4, 4};
    clients_.push_back(std::make_unique<SocketClient>(install_, std::move(config), id));
    SocketClient& c = *clients_.back();
    c.client.Activate();
    c.client.ServerSel()->ServerClick(0);
    for (int round = 0; round < 300 && c.client.Login() != nullptr; ++round) {
      c.dispatch.Pump(5);
      c.game.Pump(5);
    }
    EXPECT_NE(c.client.Lobby(), nullptr) << id << " reached no lobby";
    return c;
  }

  // Reads what has arrived on every connection, for a while.
  void Pump(int rounds = 20) {
    for (int round = 0; round < rounds; ++round) {
      for (auto& c : clients_) {
        if (c->game.IsConnected()) c->game.Pump(5);
      }
    }
  }

  // Moves every client's time on in steps of one second, reading in between.
  void Advance(uint32_t ms) {
    for (uint32_t done = 0; done < ms; done += 1000) {
      for (auto& c : clients_) c->timers.Advance(1000);
      Pump(2);
    }
  }

  const InstallPaths install_{std::filesystem::temp_directory_path()};
  std::optional<ServiceProcess> service_;
  std::vector<std::unique_ptr<SocketClient>> clients_;
};

TEST_F(RoomsAgainstService, ThreeClientsCreateListJoinAndChatAndSeeALostOneGo) {
  SocketClient& a = Add("ann");
  SocketClient& b = Add("ben");
  SocketClient& c = Add("cat");

  a.client.Lobby()->NewClick();
  a.client.RoomInfoSel()->SetRoomName("links");
  a.client.RoomInfoSel()->OkClick();
  a.client.ClubSel()->ClubClick(0);
  Pump();
  ASSERT_NE(a.client.ChatRoom(), nullptr) << "the service answered the creation";

  for (SocketClient* joiner : {&b, &c}) {
    joiner->client.Lobby()->RequestRoomPage();
    Pump();
    ASSERT_TRUE(joiner->client.Lobby()->Rows()[0].visible) << "the room is listed";
    EXPECT_EQ(joiner->client.Lobby()->Rows()[0].name, "links");
    EXPECT_EQ(joiner->client.Lobby()->Rows()[0].host_id, "ANN");
    joiner->client.Lobby()->JoinClick(0);
    Pump();
    ASSERT_NE(joiner->client.ChatRoom(), nullptr);
  }
  for (SocketClient* m : {&a, &b, &c}) EXPECT_EQ(m->client.Room().PlayerCount, 3);

  b.client.ChatRoom()->SetChatInput("good luck");
  b.client.ChatRoom()->ChatKey(0, false);
  Pump();
  for (SocketClient* m : {&a, &b, &c}) {
    EXPECT_EQ(m->client.ChatRoom()->ChatLines().back().text, "[BEN] good luck");
  }

  // CAT's connection goes without a word; the ring finds it within 80 s.
  c.game.Close();
  Advance(80000);
  for (SocketClient* m : {&a, &b}) {
    ASSERT_NE(m->client.ChatRoom(), nullptr);
    EXPECT_EQ(m->client.Room().PlayerCount, 2);
    EXPECT_EQ(m->client.ChatRoom()->ChatLines().back().text, "[CAT] S38");
  }
  // The room list the service keeps follows the host's report.
  a.client.ChatRoom()->QuitClick();
  Pump();
  Advance(1000);
  EXPECT_EQ(b.client.Room().Players[0].Key.UserID, "BEN");
  EXPECT_EQ(b.client.My().IsHost, 1);
  EXPECT_NE(a.client.Lobby(), nullptr);
  a.client.Lobby()->RequestRoomPage();
  Pump();
  ASSERT_TRUE(a.client.Lobby()->Rows()[0].visible);
  EXPECT_EQ(a.client.Lobby()->Rows()[0].user_count, "1/4");
  EXPECT_EQ(a.client.Lobby()->Rows()[0].host_id, "BEN");
}

}  // namespace
}  // namespace wz
