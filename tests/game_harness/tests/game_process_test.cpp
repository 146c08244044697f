#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <thread>

#include "game_harness/harness_install.h"
#include "game_harness/relay_ledger.h"
#include "platform/winlink/window_endpoint.h"
#include "platform/winlink/window_watch.h"
#include "protocol/link/game_message_codes.h"
#include "test_support/child_process.h"
#include "test_support/wait_until.h"
#include "protocol/game_setup/game_level.h"
#include "protocol/game_setup/game_mode.h"

namespace wz::game::testing {
namespace {

const WindowName kClientWindow{"TfmMain", "Tarvel"};
const WindowName kGameWindow{"TarvelGame", "Tarvel"};

StartSettings TwoPlayerHole(int my_no) {
  StartSettings start;
  start.club_code = kTestClub;
  start.game_level = LevelNumber(GameLevel::kEasy);
  start.game_mode = ModeNumber(GameMode::kSkins);
  start.betting = 10;
  start.max_players = 2;
  start.my_no = my_no;
  start.players[0] = {"P1", 1, 0, 0, 0, 200};
  start.players[1] = {"P2", 1, 1, 0, 0, 200};
  return start;
}

// The game headless in `folder`, played by its automatic player at fast frames.
test::ChildLaunch Headless(const std::filesystem::path& folder) {
  return test::ChildLaunch({WZ_GAME_PROGRAM}, folder)
      .Set({{"WZ_HEADLESS", "1"}, {"SDL_AUDIODRIVER", "dummy"}, {"WZ_AUTOPLAY", "1"}, {"WZ_FRAME_MS", "10"}});
}

// The same game as the client that runs as process `client` starts it.
test::ChildLaunch StartedBy(pid_t client, const std::filesystem::path& folder) {
  return Headless(folder).Set(kStarterProcessVariable, std::to_string(client));
}

// A window named `name` in the install's endpoint folder, held as a running program holds it.
std::unique_ptr<WindowEndpoint> HoldWindow(const EndpointDirectory& directory, const WindowName& name) {
  CreateResult created = CreateResult::kFailed;
  auto endpoint = WindowEndpoint::Create(directory, name, &created);
  return endpoint ? std::move(endpoint.Value()) : nullptr;
}

TEST(GameProcess, TwoHeadlessGamesLinkedThroughTheirClientWindowsPlayAHoleToTheEnd) {
  TempInstall first;
  TempInstall second;
  WriteGameInstall(first, TwoPlayerHole(0));
  WriteGameInstall(second, TwoPlayerHole(1));
  const std::filesystem::path ledger = first.Root() / "ledger.txt";

  // The relay waits long enough for a slow, shared machine, yet ends before the test's time-out.
  const pid_t relay = test::StartChild(test::ChildLaunch({WZ_TEST_RELAY, ledger.string(), "540000",
                                                        first.Root().string(), "P1",
                                                        second.Root().string(), "P2"},
                                                       first.Root()));
  ASSERT_GT(relay, 0);
  const auto first_dir = EndpointDirectory::ForInstall(first.Root());
  const auto second_dir = EndpointDirectory::ForInstall(second.Root());
  ASSERT_TRUE(first_dir && second_dir);
  // A game looks for its client's window once, as it starts: without it, it plays alone.
  if (!test::WaitUntil([&] {
        return WindowExists(*first_dir, kClientWindow) && WindowExists(*second_dir, kClientWindow);
      })) {
    test::WaitChild(relay, std::chrono::milliseconds(0));  // killed at once
    FAIL() << "the relay never opened the clients' windows";
  }

  const pid_t game_one = test::StartChild(StartedBy(relay, first.Root()));
  const pid_t game_two = test::StartChild(StartedBy(relay, second.Root()));
  ASSERT_GT(game_one, 0);
  ASSERT_GT(game_two, 0);
  EXPECT_EQ(test::WaitChild(game_one), 0);
  EXPECT_EQ(test::WaitChild(game_two), 0);
  ASSERT_EQ(test::WaitChild(relay), 0);

  // Each game's client got its result, equal to the other's, and its player's hole score.
  RelayLedger by_code = ReadRelayLedger(ledger);
  ASSERT_EQ(by_code[GM_RESULT].size(), 2u);
  EXPECT_NE(by_code[GM_RESULT][0].first, by_code[GM_RESULT][1].first);
  EXPECT_EQ(by_code[GM_RESULT][0].second, by_code[GM_RESULT][1].second);
  ASSERT_EQ(by_code[GM_HOLE_SCORE].size(), 2u);
  EXPECT_NE(by_code[GM_HOLE_SCORE][0].first, by_code[GM_HOLE_SCORE][1].first);
}

TEST(GameProcess, AGameWithoutAClientWindowPlaysAloneToTheEnd) {
  TempInstall install;
  StartSettings start = TwoPlayerHole(0);
  start.max_players = 1;
  WriteGameInstall(install, start);
  const pid_t game = test::StartChild(Headless(install.Root()));
  ASSERT_GT(game, 0);
  EXPECT_EQ(test::WaitChild(game), 0);
  // The whole configuration was read, so the set-up file is gone.
  EXPECT_FALSE(install.Exists("Info\\ENG\\Start.ini"));
}

// A player starts the game while a lobby client runs in the folder, a client that started no game
// and so never brings a message back: the game plays alone to the end and sends it nothing.
TEST(GameProcess, AGameItsClientDidNotStartPlaysAloneBesideTheClientWindow) {
  struct Case {
    const char* name;
    std::optional<pid_t> starter;  // the client the game's environment names
  };
  const Case cases[] = {
      {"started from a shell", std::nullopt},
      {"started by another program", ::getppid()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempInstall install;
    StartSettings start = TwoPlayerHole(0);
    start.max_players = 1;
    WriteGameInstall(install, start);
    const auto directory = EndpointDirectory::ForInstall(install.Root());
    ASSERT_TRUE(directory);
    std::unique_ptr<WindowEndpoint> client = HoldWindow(*directory, kClientWindow);
    ASSERT_TRUE(client);
    int messages = 0;
    client->SetHandler([&messages](const LinkMessage&) { ++messages; });
    test::ChildLaunch launch = Headless(install.Root()).Unset(kStarterProcessVariable);
    if (c.starter) launch.Set(kStarterProcessVariable, std::to_string(*c.starter));
    const pid_t game = test::StartChild(launch);
    ASSERT_GT(game, 0);
    int status = -1;
    ASSERT_TRUE(test::WaitUntil(
        [&] {
          client->DispatchPending();
          return ::waitpid(game, &status, WNOHANG) == game;
        },
        std::chrono::seconds(600)));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(messages, 0);
    EXPECT_FALSE(install.Exists("Info\\ENG\\Start.ini"));
  }
}

TEST(GameProcess, AGameWhoseClientWindowIsGoneEndsItself) {
  TempInstall install;
  WriteGameInstall(install, TwoPlayerHole(0));
  const auto directory = EndpointDirectory::ForInstall(install.Root());
  ASSERT_TRUE(directory);
  std::unique_ptr<WindowEndpoint> client = HoldWindow(*directory, kClientWindow);
  ASSERT_TRUE(client);
  // A client that takes the game's messages and relays none: the game waits for its peer.
  client->SetHandler([](const LinkMessage&) {});
  const pid_t game = test::StartChild(test::ChildLaunch({WZ_GAME_PROGRAM}, install.Root())
                                          .Set({{"WZ_HEADLESS", "1"}, {"SDL_AUDIODRIVER", "dummy"},
                                                {kStarterProcessVariable, std::to_string(::getpid())}}));
  ASSERT_GT(game, 0);
  auto serve_for = [&](std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
      client->DispatchPending();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  };
  for (int i = 0; i < 600 && !WindowExists(*directory, kGameWindow); ++i) {
    serve_for(std::chrono::milliseconds(100));
  }
  ASSERT_TRUE(WindowExists(*directory, kGameWindow));
  // While its client answers, the game goes on.
  serve_for(std::chrono::seconds(5));
  int status = 0;
  EXPECT_EQ(::waitpid(game, &status, WNOHANG), 0);
  client.reset();
  EXPECT_EQ(test::WaitChild(game, std::chrono::seconds(60)), 0);
}

// A second game in one install is refused, also while the first shows only its error box: the
// player is told, and the start counts as failed; the first game's set-up is left alone.
TEST(GameProcess, ASecondGameInTheSameInstallIsRefusedWithAReason) {
  TempInstall install;
  WriteGameInstall(install, TwoPlayerHole(0));
  const auto directory = EndpointDirectory::ForInstall(install.Root());
  ASSERT_TRUE(directory);
  const auto running = HoldWindow(*directory, kGameWindow);
  ASSERT_TRUE(running);
  const std::filesystem::path output = install.Root() / "second.out";
  const test::ChildRun second =
      test::RunChild(test::ChildLaunch({WZ_GAME_PROGRAM, "WINDOWMODE"}, install.Root())
                         .Set({{"WZ_HEADLESS", "1"}, {"SDL_AUDIODRIVER", "dummy"}})
                         .OutputTo(output));
  EXPECT_EQ(second.exit_code, 1);
  EXPECT_NE(second.output.find("a game already runs in " + install.Root().string()),
            std::string::npos)
      << second.output;
  EXPECT_TRUE(install.Exists("Info\\ENG\\Start.ini"));
}

}  // namespace
}  // namespace wz::game::testing
