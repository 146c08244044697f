#include "winlink_game_link.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include "test_support/temp_folder.h"

namespace wz::client {
namespace {

// A scratch install folder with its own endpoint folder.
struct LinkFixture : ::testing::Test {
  LinkFixture() {
    std::filesystem::create_directories(root / "endpoints");
    ::chmod((root / "endpoints").c_str(), 0700);
    CreateResult created = CreateResult::kFailed;
    std::string error;
    client = WindowEndpoint::Create(directory, {"TfmMain", "Tarvel"}, &created, &error);
    EXPECT_TRUE(client) << error;
  }
  ~LinkFixture() override {
    client.reset();
  }

  const test::TempFolder folder{"wz_game_link"};
  std::filesystem::path root = folder.Path();
  EndpointDirectory directory{root / "endpoints"};
  std::unique_ptr<WindowEndpoint> client;
};

TEST_F(LinkFixture, StartsTheInstallsGameProgramAndNothingElse) {
  ASSERT_TRUE(client);
  WinlinkGameLink link(*client, directory, root);
  const Status missing = link.StartGame();
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.Error().find("WZGame"), std::string::npos);

  std::filesystem::copy_file("/bin/true", root / "WZGame");
  const Status started = link.StartGame();
  EXPECT_TRUE(started) << started.Error();
}

TEST_F(LinkFixture, FindsTheGameWindowAndHandsItEnvelopes) {
  ASSERT_TRUE(client);
  WinlinkGameLink link(*client, directory, root);
  EXPECT_FALSE(link.FindGameWindow());
  const std::vector<uint8_t> envelope = {1, 2, 3, 4};
  EXPECT_FALSE(link.SendToGame(envelope));

  CreateResult created = CreateResult::kFailed;
  std::string error;
  std::unique_ptr<WindowEndpoint> game =
      WindowEndpoint::Create(directory, WinlinkGameLink::kGameWindow, &created, &error);
  ASSERT_TRUE(game) << error;
  std::vector<LinkMessage> received;
  game->SetHandler([&received](const LinkMessage& message) { received.push_back(message); });
  std::atomic<bool> stop{false};
  std::thread game_thread([&] {
    while (!stop) {
      game->DispatchPending();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
  EXPECT_TRUE(link.FindGameWindow());
  EXPECT_TRUE(link.SendToGame(envelope));
  link.CloseGame();
  stop = true;
  game_thread.join();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].kind, LinkMessage::Kind::kCopyData);
  EXPECT_EQ(received[0].data, envelope);
  EXPECT_EQ(received[1].kind, LinkMessage::Kind::kClose);
}

}  // namespace
}  // namespace wz::client
