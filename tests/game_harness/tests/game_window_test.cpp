// WZGame through its SDL window (SDL's offscreen video driver) in a generated install, with the
// automatic player at the mouse, plays a hole to the end.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game_harness/relay_ledger.h"
#include "platform/winlink/window_endpoint.h"
#include "platform/winlink/window_watch.h"
#include "protocol/link/game_message_codes.h"
#include "protocol/start_ini/start_settings.h"
#include "test_support/child_process.h"
#include "test_support/wait_until.h"
#include "tools/kit/kit_writer.h"
#include "test_support/temp_folder.h"

namespace wz {
namespace {

const WindowName kClientWindow{"TfmMain", "Tarvel"};

TEST(GameWindow, OneGameInItsSdlWindowPlaysAHoleOfTheKitToTheEnd) {
  const test::TempFolder folder("wz-window");
  const std::filesystem::path& root = folder.Path();
  const Status written = tools::WriteKit(root, tools::kDefaultKitSeed, tools::KitScope{1, 1, 1});
  ASSERT_TRUE(written) << written.Error();
  StartSettings start;
  start.game_name = "Solo";
  start.club_code = 0;
  start.club_name = "Tarvel Hills";
  start.game_level = 1;
  start.max_players = 1;
  start.players[0] = {"SOLO", 5, 0, 0, 0, 500};
  const std::filesystem::path start_file = root / "Info" / "ENG" / "Start.ini";
  std::ofstream(start_file, std::ios::binary) << WriteStartFile(start);

  const std::filesystem::path ledger = root / "ledger.txt";
  // The relay waits long enough for a slow, shared machine: without it the game would wait for
  // its client's answers until the test's time-out.
  const pid_t relay =
      test::StartChild(
      test::ChildLaunch({WZ_TEST_RELAY, ledger.string(), "840000", root.string(), "SOLO"}, root));
  ASSERT_GT(relay, 0);
  const auto directory = EndpointDirectory::ForInstall(root, nullptr);
  ASSERT_TRUE(directory);
  if (!test::WaitUntil([&] { return WindowExists(*directory, kClientWindow); })) {
    test::WaitChild(relay, std::chrono::milliseconds(0));  // killed at once
    FAIL() << "the relay never opened the client's window";
  }

  // SDL's offscreen driver loads the system's EGL libraries, which keep allocations to the end;
  // the leak check of the game's own memory is the headless game tests'.
  const pid_t game = test::StartChild(test::ChildLaunch({WZ_GAME_PROGRAM}, root)
                                           .Set({{"SDL_VIDEODRIVER", "offscreen"},
                                        {"ASAN_OPTIONS", "detect_leaks=0"},
                                        {"SDL_AUDIODRIVER", "dummy"},
                                        {"WZ_HEADLESS", "0"},
                                        {"WZ_DISPLAY", "sdl"},
                                        {"WZ_AUTOPLAY", "1"},
                                        {"WZ_FRAME_MS", "100"},
                                        {kStarterProcessVariable, std::to_string(relay)}}));
  ASSERT_GT(game, 0);
  EXPECT_EQ(test::WaitChild(game), 0);
  ASSERT_EQ(test::WaitChild(relay), 0);
  // The game read its set-up and deleted it, and its client got the hole score and the result.
  EXPECT_FALSE(std::filesystem::exists(start_file));
  testing::RelayLedger codes = testing::ReadRelayLedger(ledger);
  EXPECT_EQ(codes[GM_HOLE_SCORE].size(), 1u);
  EXPECT_EQ(codes[GM_RESULT].size(), 1u);
}

}  // namespace
}  // namespace wz
