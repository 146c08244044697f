#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "installer/updater.h"
#include "installer_fakes/installer_fakes.h"
#include "platform/net/archive_extraction.h"
#include "platform/net/http_download.h"
#include "test_support/http_test_server.h"
#include "test_support/wait_until.h"
#include "test_support/zip_maker.h"

namespace wz::installer {
namespace {

using test::HttpReply;
using test::ZipEntry;

// Real downloads whose stall limit a case may shorten: the package server runs on a thread of the
// test and may be slow to answer on a loaded machine, so only a case whose server stalls for good
// takes a second without a byte for a stall.
class TestDownloader final : public Downloader {
 public:
  explicit TestDownloader(DownloadOptions start) : options(start) {}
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
        clock_.Advance(virtual_ms_per_pump_);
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
  // The downloads' speed is measured on this clock, which moves only as far as a test lets it
  // move at each pump of the transfer timer: a download is too slow only when a test says so.
  VirtualClock clock_;
  uint32_t virtual_ms_per_pump_ = 0;
  DownloadOptions Options() {
    DownloadOptions options;
    options.speed_minimum = {10'000, 1000};
    options.max_bytes = 100'000;
    options.clock = &clock_;
    return options;
  }

  TestDownloader downloader_{Options()};
  ZipUnpacker unpacker_;
  test::FakeStarter starter_;
  bool closed_ = false;
  std::vector<std::string> failures_;
  Updater updater_{{downloader_, unpacker_, starter_, timers_},
                   {temp_.Path(), temp_.Path() / "WZAutoUp", {"MULTI", "id", "pw"}},
                   nullptr,
                   [this] { closed_ = true; },
                   [this](const std::string& reason) { failures_.push_back(reason); }};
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
  // The missing fourth package is how the chain ends, not a failure.
  EXPECT_TRUE(updater_.Error().empty()) << updater_.Error();
  EXPECT_TRUE(failures_.empty());
}

// Every way a package server can fail ends the chain with the reason in the window and in the
// report, leaves the install as it was, and still starts the client.
TEST_F(UpdateChainTest, AFailingServerIsShownWithItsReasonAndTheClientStillStarts) {
  struct Case {
    std::string what;
    std::optional<HttpReply> reply;  // else a package of `entries`
    std::vector<ZipEntry> entries;
    std::string reason;
    uint32_t virtual_ms_per_pump = 0;
    bool stalls_for_good = false;
  };
  const std::string too_long(300, 'n');
  const std::vector<Case> cases = {
      {"server error", HttpReply::Status(500, "oops"), {}, "the server answered 500"},
      {"redirect to a file", HttpReply::Redirect(302, "file:///etc/passwd"), {}, "file"},
      {"truncated", HttpReply::Truncated("PK partial", 5000), {}, "transfer closed"},
      {"stalled", HttpReply::Stalled("PK partial", 5000), {}, "stopped sending", 0, true},
      {"too large", HttpReply::Body(std::string(100'001, 'P')), {}, "larger than 100000 bytes"},
      {"trickle", HttpReply::Trickle(90'000, 4, 1000), {}, "too slowly", 500},
      {"link", std::nullopt,
       {{"Version.ini", "1.0.1\r\n"}, {"WZChat", "new client"}, {"x", "/etc", S_IFLNK | 0777}},
       "link"},
      {"name leaves the folder", std::nullopt,
       {{"Version.ini", "1.0.1\r\n"}, {"../../evil.txt", "x"}}, "leaves its folder"},
      {"name too long", std::nullopt,
       {{"Version.ini", "1.0.1\r\n"}, {"WZChat", "new client"}, {too_long, "x"}},
       "too long for this file system"},
      {"file and folder differ in case", std::nullopt,
       {{"Version.ini", "1.0.1\r\n"}, {"WZChat", "new client"}, {"Data", "d"}, {"DATA/x", "x"}},
       "Not a directory"},
      {"no Version.ini", std::nullopt, {{"readme.txt", "same"}}, "left the version as it was"},
  };
  for (const Case& c : cases) {
    if (c.reply) {
      server_.Serve("/update/1.0.0/UpData.zip", *c.reply);
    } else {
      ServePackage("1.0.0", c.entries);
    }
    auto before = test::ListFiles(Install());
    closed_ = false;
    starter_.starts.clear();
    failures_.clear();
    virtual_ms_per_pump_ = c.virtual_ms_per_pump;
    downloader_.options.stall_timeout_s = c.stalls_for_good ? 1 : Options().stall_timeout_s;
    Run();
    EXPECT_EQ(updater_.Look().message, "Update failed.") << c.what;
    EXPECT_NE(updater_.Look().detail.find(c.reason), std::string::npos)
        << c.what << ": " << updater_.Look().detail;
    EXPECT_FALSE(updater_.Look().progress.empty()) << c.what;
    EXPECT_EQ(failures_, std::vector<std::string>{updater_.Look().detail}) << c.what;
    EXPECT_EQ(updater_.Error(), updater_.Look().detail) << c.what;
    EXPECT_EQ(test::ReadText(Install() / "Version.ini"), "1.0.0\r\n") << c.what;
    EXPECT_EQ(test::ReadText(Install() / "WZChat"), "#!/bin/sh\n") << c.what;
    EXPECT_EQ(starter_.starts.size(), 1u) << c.what;
    // A package without a new Version.ini did land whole; every other left the install alone.
    std::filesystem::remove(Install() / "readme.txt");
    auto after = test::ListFiles(Install());
    std::erase(after, "Upgrade/UpData.zip");
    std::erase(before, "Upgrade/UpData.zip");
    EXPECT_EQ(after, before) << c.what;
  }
}

TEST_F(UpdateChainTest, PackagesThatGoRoundInACircleStopAtTheFirstVersionSeenAgain) {
  ServePackage("1.0.0", {{"Version.ini", "1.0.1\r\n"}});
  ServePackage("1.0.1", {{"Version.ini", "1.0.0\r\n"}});
  Run();
  EXPECT_EQ(Asked(), (std::vector<std::string>{"1.0.0", "1.0.1"}));
  EXPECT_EQ(updater_.Packages(), 2);
  EXPECT_EQ(updater_.Look().message, "Update failed.");
  EXPECT_EQ(updater_.Look().progress, "The updates went round in a circle, so they were stopped.");
  EXPECT_EQ(updater_.Look().detail,
            "the package of 1.0.1 leads back to 1.0.0, which this run has already installed");
  EXPECT_EQ(failures_.size(), 1u);
  EXPECT_EQ(starter_.starts.size(), 1u);
}

}  // namespace
}  // namespace wz::installer
