#include <gtest/gtest.h>

#include <functional>

#include "client/core/client_core.h"
#include "client/core/screens/login_screen.h"
#include "client/core/screens/server_sel_screen.h"
#include "client_core_fakes/client_fixture.h"
#include "service_harness/service_process.h"
#include "service_harness/socket_transport.h"
#include "test_support/wait_until.h"

namespace wz::client {
namespace {

using testing_client::FakeUi;

// One client core on real sockets to a gameservice of its own.
class ClientAgainstService : public testing::Test {
 protected:
  void SetUp() override {
    std::optional<ServiceProcess> started = ServiceProcess::Start(GAMESERVICE_PROGRAM);
    ASSERT_TRUE(started.has_value()) << "gameservice did not start";
    service_.emplace(std::move(*started));
  }

  ClientConfig Config() const {
    ClientConfig config = testing_client::TestConfig();
    config.game_info.servers = {{"Local", "127.0.0.1", service_->DispatchPort(), ""}};
    return config;
  }

  // Moves bytes both ways until `done` holds or it never will.
  static void PumpUntil(SocketTransport& dispatch, SocketTransport& game,
                        const std::function<bool()>& done) {
    test::WaitUntil([&] {
      dispatch.Pump(10);
      game.Pump(10);
      return done();
    });
  }

  std::optional<ServiceProcess> service_;
};

TEST_F(ClientAgainstService, LogsInThroughTheDispatchAndGameServersAndOpensTheLobby) {
  const InstallPaths install(std::filesystem::temp_directory_path());
  VirtualClock clock;
  VirtualTimers timers(clock);
  FakeUi ui;
  SocketTransport dispatch;
  SocketTransport game;
  ClientCore client(ClientServices{install, clock, timers, ui, dispatch, game}, Config(),
                    ParseLaunchArgs({"multi", "newplayer", "secret"}, CodePage::kCp949));
  timers.Stop("updater copy");

  client.Activate();
  client.ServerSel()->ServerClick(0);
  PumpUntil(dispatch, game, [&] { return client.Login() == nullptr; });

  ASSERT_EQ(client.Login(), nullptr) << "still on the login screen";
  EXPECT_EQ(ui.shown.back(), ScreenId::kLobby);
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(client.My().LoggedIn, 1);
  EXPECT_EQ(client.My().UserKey.UserID, "NEWPLAYER");
  EXPECT_GT(client.My().UserKey.ConnNo, 0);
  EXPECT_GT(client.My().MyPlayer.Balls, 0) << "the own record arrived";
  EXPECT_FALSE(dispatch.IsConnected());
  EXPECT_TRUE(game.IsConnected());

  // The keep-alive keeps the connection; the service answers nothing to it and stays.
  timers.Advance(ClientSession::kKeepAliveMs);
  game.Pump(50);
  EXPECT_TRUE(game.IsConnected());
}

TEST_F(ClientAgainstService, AWrongPasswordIsRefusedWithItsMessage) {
  const InstallPaths install(std::filesystem::temp_directory_path());
  VirtualClock clock;
  VirtualTimers timers(clock);
  SocketTransport dispatch;
  SocketTransport game;
  for (const char* password : {"right", "wrong"}) {
    FakeUi ui;
    ClientCore client(ClientServices{install, clock, timers, ui, dispatch, game}, Config(),
                      ParseLaunchArgs({"multi", "kim", password}, CodePage::kCp949));
    client.Activate();
    client.ServerSel()->ServerClick(0);
    PumpUntil(dispatch, game, [&] { return !ui.boxes.empty() || client.Login() == nullptr; });
    if (std::string(password) == "right") {
      EXPECT_EQ(client.Login(), nullptr);
    } else {
      ASSERT_EQ(ui.boxes.size(), 1u);
      EXPECT_EQ(ui.boxes[0].lines, testing_client::Lines({8}));
      EXPECT_FALSE(ui.boxes[0].quit);
      EXPECT_TRUE(client.Login()->ControlsEnabled());
    }
    client.CloseMainForm();
  }
}

}  // namespace
}  // namespace wz::client
