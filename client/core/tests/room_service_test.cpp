#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "client/core/client_core.h"
#include "client/core/screens/club_sel_screen.h"
#include "client/core/screens/lobby_screen.h"
#include "client/core/screens/room_info_sel_dialog.h"
#include "client/core/screens/room_screen.h"
#include "client/core/screens/server_sel_screen.h"
#include "client_core_fakes/client_fixture.h"
#include "service_harness/service_process.h"
#include "service_harness/socket_transport.h"
#include "test_support/wait_until.h"

namespace wz::client {
namespace {

using testing_client::FakeUi;

// One client core on real sockets, on its own virtual time.
struct SocketClient {
  SocketClient(const InstallPaths& install, ClientConfig config, const std::string& id)
      : timers(clock),
        client(ClientServices{install, clock, timers, ui, dispatch, game}, std::move(config),
               ParseLaunchArgs({"multi", id, "pw"}, CodePage::kCp949)) {
    timers.Stop("updater copy");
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
    test::WaitUntil([&c] {
      c.dispatch.Pump(5);
      c.game.Pump(5);
      return c.client.Login() == nullptr;
    });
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

  // Reads what arrives on every connection until `done` holds; false when it never did.
  bool PumpUntil(const std::function<bool()>& done) {
    return test::WaitUntil([&] {
      Pump(1);
      return done();
    });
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
  ASSERT_TRUE(PumpUntil([&] { return a.client.RoomScreen() != nullptr; }))
      << "the service answered the creation";

  for (SocketClient* joiner : {&b, &c}) {
    joiner->client.Lobby()->RequestRoomPage();
    ASSERT_TRUE(PumpUntil([&] { return joiner->client.Lobby()->Rows()[0].visible; }))
        << "the room is listed";
    EXPECT_EQ(joiner->client.Lobby()->Rows()[0].name, "links");
    EXPECT_EQ(joiner->client.Lobby()->Rows()[0].host_id, "ANN");
    joiner->client.Lobby()->JoinClick(0);
    ASSERT_TRUE(PumpUntil([&] { return joiner->client.RoomScreen() != nullptr; }));
  }
  const auto all_see = [&](const std::function<bool(SocketClient&)>& seen) {
    return PumpUntil([&] { return seen(a) && seen(b) && seen(c); });
  };
  all_see([](SocketClient& m) { return m.client.Room().PlayerCount == 3; });
  for (SocketClient* m : {&a, &b, &c}) EXPECT_EQ(m->client.Room().PlayerCount, 3);

  b.client.RoomScreen()->SetChatInput("good luck");
  b.client.RoomScreen()->ChatKey(0, false);
  all_see([](SocketClient& m) {
    return m.client.RoomScreen()->ChatLines().back().text == "[BEN] good luck";
  });
  for (SocketClient* m : {&a, &b, &c}) {
    EXPECT_EQ(m->client.RoomScreen()->ChatLines().back().text, "[BEN] good luck");
  }

  // CAT's connection goes without a word; the ring finds it within 80 s.
  c.game.Close();
  Advance(80000);
  PumpUntil([&] {
    return a.client.Room().PlayerCount == 2 && b.client.Room().PlayerCount == 2;
  });
  for (SocketClient* m : {&a, &b}) {
    ASSERT_NE(m->client.RoomScreen(), nullptr);
    EXPECT_EQ(m->client.Room().PlayerCount, 2);
    EXPECT_EQ(m->client.RoomScreen()->ChatLines().back().text, "[CAT] S38");
  }
  // The room list the service keeps follows the host's report.
  a.client.RoomScreen()->QuitClick();
  PumpUntil([&] { return a.client.Lobby() != nullptr && b.client.My().IsHost == 1; });
  Advance(1000);
  EXPECT_EQ(b.client.Room().Players[0].Key.UserID, "BEN");
  EXPECT_EQ(b.client.My().IsHost, 1);
  ASSERT_NE(a.client.Lobby(), nullptr);
  // BEN reports the room on its own connection: the list is asked for again until the service
  // has taken the report, however slow the machine.
  int looks = 0;
  PumpUntil([&] {
    if (looks++ % 20 == 0) a.client.Lobby()->RequestRoomPage();
    return a.client.Lobby()->Rows()[0].visible && a.client.Lobby()->Rows()[0].host_id == "BEN";
  });
  ASSERT_TRUE(a.client.Lobby()->Rows()[0].visible);
  EXPECT_EQ(a.client.Lobby()->Rows()[0].user_count, "1/4");
  EXPECT_EQ(a.client.Lobby()->Rows()[0].host_id, "BEN");
}

}  // namespace
}  // namespace wz::client
