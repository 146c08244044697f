#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "installer/updater.h"
#include "installer_fakes.h"
#include "platform/net/archive_extraction.h"
#include "platform/net/http_download.h"
#include "test_support/http_test_server.h"
#include "test_support/wait_until.h"
#include "test_support/zip_maker.h"

namespace wz {
namespace {

using test::HttpReply;
using test::ZipEntry;

// Real downloads whose stall limit a case may shorten: the package server runs on a thread of the
// test and may be slow to answer on a loaded machine, so only a case whose server stalls for good
// takes a second without a byte for a stall.
class TestDownloader final : public Downloader {
 public:
  std::unique_ptr<Job> Download(const std::string& url,
                                const std::filesystem::path& target) override {
    return StartDownload(url, target, options);
  }

  DownloadOptions options;
};

// The updater against a package server on loopback, with real downloads and unpacking; only the
// timers (driven here as fast as the work allows) and the client start are stand-ins.
class UpdateChainTest : public testing::Test {
 protected:
  UpdateChainTest() { test::WriteUpdaterInstall(Install(), server_.Url("/update/")); }

  std::filesystem::path Install() const { return temp_.Path(); }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(Install() / name, std::ios::binary) << text;
  }
  void ServePackage(const std::string& version, const std::vector<ZipEntry>& entries) {
    const auto zip = temp_.Path().parent_path() / (temp_.Path().filename().string() + ".zip");
    ASSERT_TRUE(test::WriteZip(zip, entries));
    server_.Serve("/update/" + version + "/UpData.zip", HttpReply::Body(test::ReadText(zip)));
    std::filesystem::remove(zip);
  }
  std::vector<std::string> Asked() const {
    std::vector<std::string> versions;
    for (const auto& path : server_.Requests())
      versions.push_back(path.substr(8, path.size() - 19));
    return versions;
  }

  // Runs the updater until it closes its window.
  void Run() {
    updater_.Start();
    const auto end = std::chrono::steady_clock::now() + test::kEventLimit;
    while (!closed_ && std::chrono::steady_clock::now() < end) {
      if (timers_.IsRunning(kTransferTimer)) {
        updater_.OnTimer(kTransferTimer);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      } else if (timers_.IsRunning(kStepTimer)) {
        updater_.OnTimer(kStepTimer);
      } else {
        break;
      }
    }
    ASSERT_TRUE(closed_);
  }

  test::HttpTestServer server_;
  test::TempFolder temp_;
  test::FakeTimers timers_;
  TestDownloader downloader_;
  ZipUnpacker unpacker_;
  test::FakeStarter starter_;
  bool closed_ = false;
  Updater updater_{{downloader_, unpacker_, starter_, timers_},
                   {temp_.Path(), temp_.Path() / "WZAutoUp", {"MULTI", "id", "pw"}},
                   nullptr,
                   [this] { closed_ = true; }};
};

TEST_F(UpdateChainTest, ThreePackagesInARowThenTheChainEndsAtTheMissingFourth) {
  ServePackage("1.0.0", {{"Version.ini", "1.0.1\r\n"}, {"Info/ENG/GameString.ini", "one"}});
  ServePackage("1.0.1", {{"Version.ini", "1.0.2\r\n"}, {"Map/Club_01/Hole_01/Hole.ini", "two"}});
  ServePackage("1.0.2", {{"VERSION.INI", "1.0.3\r\n"},
                         {"info/eng/gamestring.ini", "three"},
                         {"Upgrade/WZAutoUp", "new updater", 0100755}});
  Run();
  EXPECT_EQ(Asked(), (std::vector<std::string>{"1.0.0", "1.0.1", "1.0.2", "1.0.3"}));
  EXPECT_EQ(updater_.Packages(), 3);
  EXPECT_EQ(updater_.Look().message, "Updated.");
  EXPECT_EQ(test::ReadText(Install() / "Version.ini"), "1.0.3\r\n");
  EXPECT_EQ(test::ReadText(Install() / "Info/ENG/GameString.ini"), "three");
  EXPECT_EQ(test::ReadText(Install() / "Map/Club_01/Hole_01/Hole.ini"), "two");
  EXPECT_EQ(test::ReadText(Install() / "WZAutoUp"), "new updater");
  ASSERT_EQ(starter_.starts.size(), 1u);
  EXPECT_EQ(starter_.starts[0].args, (std::vector<std::string>{"MULTI", "id", "pw"}));
}

TEST_F(UpdateChainTest, APackageThatDoesNotAdvanceTheVersionIsFetchedOnce) {
  ServePackage("1.0.0", {{"Version.ini", "1.0.0\r\n"}, {"readme.txt", "same"}});
  Run();
  EXPECT_EQ(Asked(), std::vector<std::string>{"1.0.0"});
  EXPECT_EQ(updater_.Packages(), 1);
  EXPECT_EQ(updater_.Look().message, "Updated.");
  EXPECT_EQ(starter_.starts.size(), 1u);
}

TEST_F(UpdateChainTest, AHostilePackageIsRefusedWithNothingWritten) {
  ServePackage("1.0.0", {{"Version.ini", "1.0.1\r\n"}, {"../../evil.txt", "x"}});
  const auto before = test::ListFiles(Install());
  Run();
  EXPECT_EQ(updater_.Look().message, "Up to date.");
  EXPECT_NE(updater_.Error().find("leaves its folder"), std::string::npos) << updater_.Error();
  EXPECT_EQ(test::ReadText(Install() / "Version.ini"), "1.0.0\r\n");
  auto after = test::ListFiles(Install());
  std::erase(after, "Upgrade/UpData.zip");
  EXPECT_EQ(after, before);
  EXPECT_EQ(starter_.starts.size(), 1u);
}

TEST_F(UpdateChainTest, TruncatedAndStalledPackagesEndTheChainWithNothingLeft) {
  downloader_.options.stall_timeout_s = 1;
  for (const auto& reply :
       {HttpReply::Truncated("PK partial", 5000), HttpReply::Stalled("PK partial", 5000)}) {
    server_.Serve("/update/1.0.0/UpData.zip", reply);
    closed_ = false;
    starter_.starts.clear();
    Run();
    EXPECT_EQ(updater_.Look().message, "Up to date.");
    EXPECT_EQ(updater_.Packages(), 0);
    EXPECT_FALSE(std::filesystem::exists(Install() / "Upgrade" / "UpData.zip"));
    EXPECT_FALSE(std::filesystem::exists(Install() / "Upgrade" / "UpData.zip.part"));
    EXPECT_EQ(starter_.starts.size(), 1u);
  }
}

}  // namespace
}  // namespace wz
