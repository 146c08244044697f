// A game started by its client ends itself only once that client has certainly gone: a client
// that stops for a while keeps its game, a client killed mid-game ends it.
#include <signal.h>
#include <sys/wait.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "game_harness/harness_install.h"
#include "game_harness/relay_ledger.h"
#include "platform/winlink/window_endpoint.h"
#include "platform/winlink/window_watch.h"
#include "test_support/child_process.h"
#include "test_support/wait_until.h"
#include "protocol/game_setup/game_level.h"

namespace wz::game::testing {
namespace {

const WindowName kStandInClientWindow{"TfmMain", "Tarvel"};
const WindowName kStartedGameWindow{"TarvelGame", "Tarvel"};

// One player's game, started by a stand-in client (game_test_relay) in its own install.
class ClientAndGame : public ::testing::Test {
 protected:
  void SetUp() override {
    StartSettings start;
    start.club_code = kTestClub;
    start.game_level = LevelNumber(GameLevel::kEasy);
    start.max_players = 1;
    start.players[0] = {"P1", 1, 0, 0, 0, 200};
    WriteGameInstall(install_, start);
    Result<EndpointDirectory> directory = EndpointDirectory::ForInstall(install_.Root());
    ASSERT_TRUE(directory) << directory.Error();
    directory_ = *directory;
    relay_ = test::StartChild(
        test::ChildLaunch({WZ_TEST_RELAY, Ledger().string(), "840000", install_.Root().string(), "P1"},
                          install_.Root())
            .OwnProcessGroup());
    ASSERT_GT(relay_, 0);
    ASSERT_TRUE(Appears(kStandInClientWindow));
    game_ = test::StartChild(test::ChildLaunch({WZ_GAME_PROGRAM}, install_.Root())
                                 .Set({{"WZ_HEADLESS", "1"},
                                       {"SDL_AUDIODRIVER", "dummy"},
                                       {"WZ_AUTOPLAY", "1"},
                                       {"WZ_FRAME_MS", "10"},
                                       {kStarterProcessVariable, std::to_string(relay_)}}));
    ASSERT_GT(game_, 0);
    ASSERT_TRUE(Appears(kStartedGameWindow));
  }
  void TearDown() override {
    for (pid_t child : {relay_, game_}) {
      if (child > 0) ::kill(child, SIGKILL);
      test::WaitChild(child);
    }
  }

  bool Appears(const WindowName& window) const {
    return test::WaitUntil([&] { return WindowExists(*directory_, window); });
  }
  // Connections to `window` until its backlog is full; the caller closes them.
  std::vector<int> FillBacklog(const WindowName& window) const {
    const auto path = directory_->SocketPath(window);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path->c_str());
    std::vector<int> connections;
    for (;;) {
      const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return connections;
      }
      connections.push_back(fd);
    }
  }
  // "running", or how the child ended; a child that ended is reaped and forgotten.
  static std::string EndOf(pid_t& child) {
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) != child) return "running";
    child = -1;
    if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
    return std::string("signal ") + ::strsignal(WTERMSIG(status));
  }
  std::filesystem::path Ledger() const { return install_.Root() / "ledger.txt"; }

  TempInstall install_;
  std::optional<EndpointDirectory> directory_;
  pid_t relay_ = -1;
  pid_t game_ = -1;
};

TEST_F(ClientAndGame, AClientThatStopsAnsweringForTenSecondsButLivesKeepsItsGame) {
  ::kill(relay_, SIGSTOP);
  // So busy that its window takes no further connection, as a client stalled with others knocking.
  std::vector<int> knocking = FillBacklog(kStandInClientWindow);
  std::this_thread::sleep_for(std::chrono::seconds(10));
  EXPECT_EQ(EndOf(game_), "running") << "the game ended while its client lived";
  EXPECT_EQ(EndOf(relay_), "running") << "the stand-in client ended while stopped";
  ::kill(relay_, SIGCONT);
  for (int fd : knocking) ::close(fd);

  EXPECT_EQ(test::WaitChild(game_), 0);
  EXPECT_EQ(test::WaitChild(relay_), 0);
  game_ = relay_ = -1;
  RelayLedger ledger = ReadRelayLedger(Ledger());
  EXPECT_EQ(ledger[GM_HOLE_SCORE].size(), 1u);
  EXPECT_EQ(ledger[GM_RESULT].size(), 1u);
}

TEST_F(ClientAndGame, AKilledClientEndsItsGame) {
  ::kill(relay_, SIGKILL);
  test::WaitChild(relay_);
  relay_ = -1;
  // The game notices at its next frame; the limit only keeps a hanging game from hanging the test.
  EXPECT_EQ(test::WaitChild(game_, test::kEventLimit), 0);
  game_ = -1;
  EXPECT_EQ(ReadRelayLedger(Ledger())[GM_RESULT].size(), 0u);
}

}  // namespace
}  // namespace wz::game::testing
