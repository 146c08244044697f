#include "client/core/game/game_launcher.h"
#include "client_core_fakes/fake_game_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>


namespace wz::client {
namespace {

using testing_client::FakeGameLink;

struct LauncherFixture : ::testing::Test {
  LauncherFixture() {
    launcher.SetOnVanished([this] { ++vanished; });
  }
  // Runs the owner's timer for `ms` of virtual time.
  void Run(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += GameLauncher::kPollMs) {
      clock.Advance(GameLauncher::kPollMs);
      launcher.Poll();
    }
  }
  void Launch() {
    const Result<GameLauncher::Launched> launched = launcher.Launch();
    ASSERT_TRUE(launched) << launched.Error();
    ASSERT_EQ(*launched, GameLauncher::Launched::kStarted);
  }

  VirtualClock clock;
  FakeGameLink link;
  GameLauncher launcher{link, clock};
  int vanished = 0;
};

const std::vector<uint8_t> kFirst = {1, 2, 3};
const std::vector<uint8_t> kSecond = {4, 5};

TEST_F(LauncherFixture, MessagesWaitInOrderForTheWindowOfANewGame) {
  Launch();
  const TimeStamp before = clock.TimeMs();
  launcher.Deliver(kFirst, true);
  launcher.Deliver(kSecond, true);
  EXPECT_EQ(clock.TimeMs(), before);  // nothing waits on the client's thread
  EXPECT_EQ(link.looks, 0);
  Run(5000);
  EXPECT_TRUE(link.received.empty());
  link.window = true;
  Run(GameLauncher::kPollMs);
  EXPECT_TRUE(launcher.WindowKnown());
  EXPECT_EQ(link.received, (std::vector<std::vector<uint8_t>>{kFirst, kSecond}));
  launcher.Deliver(kFirst, true);
  EXPECT_EQ(link.received.size(), 3u);
  EXPECT_EQ(vanished, 0);
}

TEST_F(LauncherFixture, ANewGamesWindowIsLookedForOftenUntilFound) {
  Launch();
  launcher.Deliver(kFirst, true);
  EXPECT_EQ(launcher.PollIntervalMs(), GameLauncher::kLaunchLookMs);
  for (int look = 1; look <= 3; ++look) {
    clock.Advance(GameLauncher::kLaunchLookMs);
    launcher.Poll();
    EXPECT_EQ(link.looks, look);
  }
  link.window = true;
  clock.Advance(GameLauncher::kLaunchLookMs);
  launcher.Poll();
  EXPECT_EQ(link.received, std::vector<std::vector<uint8_t>>{kFirst});
  // Once known, the window is watched at the usual pace; a window that went is looked up so too.
  EXPECT_EQ(launcher.PollIntervalMs(), GameLauncher::kPollMs);
  link.window = false;
  Run(GameLauncher::kWatchMs);
  EXPECT_FALSE(launcher.WindowKnown());
  EXPECT_EQ(launcher.PollIntervalMs(), GameLauncher::kPollMs);
}

TEST_F(LauncherFixture, AGameWhoseWindowNeverShowsIsGivenUpAfterTheLaunchTimeOut) {
  Launch();
  launcher.Deliver(kFirst, true);
  Run(GameLauncher::kLaunchTimeoutMs - GameLauncher::kPollMs);
  EXPECT_EQ(vanished, 0);
  EXPECT_EQ(launcher.Queued(), 1u);
  Run(GameLauncher::kPollMs);
  EXPECT_EQ(vanished, 1);
  EXPECT_EQ(launcher.Queued(), 0u);
  EXPECT_FALSE(launcher.Running());
  link.window = true;
  Run(5000);
  EXPECT_TRUE(link.received.empty());
  EXPECT_EQ(vanished, 1);
}

TEST_F(LauncherFixture, ASecondStartWhileAGameRunsIsIgnored) {
  Launch();
  const Result<GameLauncher::Launched> again = launcher.Launch();
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, GameLauncher::Launched::kAlreadyRunning);
  EXPECT_EQ(link.starts, 1);
}

TEST_F(LauncherFixture, AProgramThatCannotStartLeavesNoGameRunning) {
  link.can_start = false;
  const Result<GameLauncher::Launched> launched = launcher.Launch();
  EXPECT_FALSE(launched);
  EXPECT_EQ(launched.Error(), "cannot start WZGame");
  EXPECT_FALSE(launcher.Running());
}

TEST_F(LauncherFixture, TheWatchFindsAVanishedWindowAfterItsLastLooks) {
  link.window = true;
  Launch();
  Run(1000);
  ASSERT_TRUE(launcher.WindowKnown());
  link.window = false;
  Run(GameLauncher::kWatchMs + GameLauncher::kWatchLookMs);
  EXPECT_EQ(vanished, 1);
}

TEST_F(LauncherFixture, AWindowBackWithinTheWatchLooksKeepsTheGame) {
  link.window = true;
  Launch();
  Run(1000);
  link.window = false;
  // The watch misses the window and looks again; before its last look the window is back.
  Run(GameLauncher::kWatchMs);
  EXPECT_FALSE(launcher.WindowKnown());
  link.window = true;
  Run(5000);
  EXPECT_EQ(vanished, 0);
  EXPECT_TRUE(launcher.WindowKnown());
}

TEST_F(LauncherFixture, AfterTheResultTheWatchStops) {
  link.window = true;
  Launch();
  Run(1000);
  launcher.Finish();
  EXPECT_FALSE(launcher.Running());
  launcher.Deliver(kFirst, true);  // the score card still shows
  EXPECT_EQ(link.received.size(), 1u);
  link.window = false;
  Run(10000);
  EXPECT_EQ(vanished, 0);
  launcher.Deliver(kSecond, true);
  Run(10000);
  EXPECT_EQ(link.received.size(), 1u);
}

TEST_F(LauncherFixture, MessagesThatMayNotWaitAreDroppedWithoutAWindow) {
  Launch();
  launcher.Deliver(kFirst, false);
  EXPECT_EQ(launcher.Queued(), 0u);
  link.window = true;
  Run(1000);
  EXPECT_TRUE(link.received.empty());
}

TEST_F(LauncherFixture, AMessageForAWindowThatWentWaitsWhileItIsLookedUp) {
  link.window = true;
  Launch();
  Run(1000);
  link.window = false;
  launcher.Deliver(kFirst, true);
  EXPECT_EQ(launcher.Queued(), 1u);
  Run(GameLauncher::kLookMs * 3);
  link.window = true;
  Run(GameLauncher::kPollMs);
  EXPECT_EQ(link.received, std::vector<std::vector<uint8_t>>{kFirst});
  EXPECT_EQ(vanished, 0);

  link.window = false;
  launcher.Deliver(kSecond, true);
  Run(GameLauncher::kDeliveryLookMs);
  EXPECT_EQ(vanished, 1);
  EXPECT_EQ(launcher.Queued(), 0u);
}

TEST_F(LauncherFixture, TheQueueIsBounded) {
  Launch();
  for (size_t i = 0; i < GameLauncher::kMaxQueued + 10; ++i) launcher.Deliver(kFirst, true);
  EXPECT_EQ(launcher.Queued(), GameLauncher::kMaxQueued);
}

TEST_F(LauncherFixture, CloseAsksAKnownWindowAndWatchesNoMore) {
  Launch();
  link.window = true;
  Run(1000);
  launcher.Close();
  EXPECT_EQ(link.closes, 1);
  EXPECT_FALSE(launcher.Running());
  link.window = false;
  Run(GameLauncher::kLaunchTimeoutMs);
  EXPECT_EQ(vanished, 0) << "a game the client closed has not vanished";
}

TEST_F(LauncherFixture, AGameClosedBeforeItsWindowShowedIsClosedWhenItShows) {
  Launch();
  launcher.Deliver(kFirst, true);
  launcher.Close();
  EXPECT_EQ(link.closes, 0);
  EXPECT_EQ(launcher.Queued(), 0u);
  link.window = true;
  Run(1000);
  EXPECT_EQ(link.closes, 1);
  EXPECT_TRUE(link.received.empty());
  EXPECT_FALSE(launcher.Running());
  EXPECT_EQ(vanished, 0);
}

TEST_F(LauncherFixture, AGameClosedWhoseWindowNeverShowsEndsQuietly) {
  Launch();
  launcher.Close();
  Run(GameLauncher::kLaunchTimeoutMs + 1000);
  EXPECT_FALSE(launcher.Running());
  EXPECT_EQ(link.closes, 0);
  EXPECT_EQ(vanished, 0);
}

}  // namespace
}  // namespace wz::client
