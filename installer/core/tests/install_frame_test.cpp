#include "installer/install_frame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "installer_fakes.h"
#include "platform/net/archive_extraction.h"
#include "platform/net/http_download.h"
#include "test_support/http_test_server.h"
#include "test_support/zip_maker.h"

namespace wz {
namespace {

using test::FakeJob;

class InstallFrameTest : public testing::Test {
 protected:
  InstallFrameTest() {
    InstallOrder order;
    order.name = "Tarvel";
    order.description = "golf";
    order.file_name = "Tarvel.zip";
    order.source = "http://example.test/Tarvel.zip";
    order.folder = temp_.Path() / "Tarvel";
    order.program = order.folder / "WZChat";
    order.arguments = {"MULTIWEB", "player"};
    frame_.Fill(order);
    busy_->busy = true;
  }

  void Tick() { frame_.OnTimer(kStepTimer); }
  void Pump() { frame_.OnTimer(kTransferTimer); }
  FakeJob& Download() { return downloader_.jobs.Last(); }
  FakeJob& Unpacking() { return unpacker_.jobs.Last(); }
  void PutProgram() { std::ofstream(temp_.Path() / "Tarvel" / "WZChat") << "#!/bin/sh\n"; }

  // Runs the install up to its unpacking step.
  void DownloadWhole() {
    frame_.BeginInstall();
    Tick();
    Tick();
    Download().state = JobState::kDone;
    Pump();
    Tick();
  }

  test::TempFolder temp_;
  test::FakeTimers timers_;
  test::FakeDownloader downloader_;
  test::FakeUnpacker unpacker_;
  test::FakeStarter starter_;
  std::shared_ptr<InstallBusy> busy_ = std::make_shared<InstallBusy>();
  int changes_ = 0;
  InstallFrame frame_{{downloader_, unpacker_, starter_, timers_}, busy_, [this] { ++changes_; }};
};

TEST_F(InstallFrameTest, DownloadsUnpacksAndStartsStepByStep) {
  frame_.BeginInstall();
  EXPECT_TRUE(frame_.Look().visible);
  EXPECT_EQ(timers_.running.at(kStepTimer), 500u);
  Tick();
  EXPECT_EQ(frame_.State(), InstallFrame::kDownload);
  Tick();
  EXPECT_EQ(frame_.State(), InstallFrame::kWorking);
  ASSERT_EQ(downloader_.urls, std::vector<std::string>{"http://example.test/Tarvel.zip"});
  EXPECT_EQ(downloader_.targets[0], temp_.Path() / "Tarvel" / "Tarvel.zip");
  EXPECT_TRUE(std::filesystem::is_directory(temp_.Path() / "Tarvel"));
  EXPECT_TRUE(timers_.IsRunning(kTransferTimer));

  Download().progress = {3000, 4096};
  Pump();
  EXPECT_EQ(frame_.Look().message, "Downloading Tarvel...");
  EXPECT_EQ(frame_.Look().progress, "2 KByte / 4 KByte");
  EXPECT_EQ(frame_.Look().bar_position, 3000);
  EXPECT_EQ(frame_.Look().bar_maximum, 4096);

  Download().state = JobState::kDone;
  Pump();
  EXPECT_EQ(frame_.Look().message, "...");
  EXPECT_EQ(frame_.State(), InstallFrame::kUnpack);
  EXPECT_FALSE(timers_.IsRunning(kTransferTimer));
  Tick();
  ASSERT_EQ(unpacker_.archives.size(), 1u);
  EXPECT_EQ(unpacker_.folders[0], temp_.Path() / "Tarvel");
  EXPECT_EQ(unpacker_.last_names[0], "Version.ini");
  Unpacking().progress = {50, 100};
  Pump();
  EXPECT_EQ(frame_.Look().message, "Installing Tarvel...");
  EXPECT_EQ(frame_.Look().progress, "50 %");
  EXPECT_EQ(frame_.Look().bar_maximum, 101);
  PutProgram();
  Unpacking().state = JobState::kDone;
  Pump();
  EXPECT_EQ(frame_.Look().message, "Installation is complete.");
  EXPECT_TRUE(busy_->busy);
  Tick();
  EXPECT_FALSE(busy_->busy);
  EXPECT_FALSE(frame_.Look().visible);
  ASSERT_EQ(starter_.starts.size(), 1u);
  EXPECT_EQ(starter_.starts[0].program, temp_.Path() / "Tarvel" / "WZChat");
  EXPECT_EQ(starter_.starts[0].args, (std::vector<std::string>{"MULTIWEB", "player"}));
  EXPECT_EQ(starter_.starts[0].working_dir, temp_.Path() / "Tarvel");
  EXPECT_TRUE(timers_.running.empty());
  // The downloaded program may be run.
  EXPECT_NE(std::filesystem::status(temp_.Path() / "Tarvel" / "WZChat").permissions() &
                std::filesystem::perms::owner_exec,
            std::filesystem::perms::none);
  EXPECT_GT(changes_, 0);
}

TEST_F(InstallFrameTest, OnlyNamesEndingInZipAreUnpacked) {
  for (const std::string name : {"setup.exe", "data.Zip", "DATAZIP"}) {
    InstallOrder order = frame_.Order();
    order.file_name = name;
    frame_.Fill(order);
    const size_t before = unpacker_.archives.size();
    DownloadWhole();
    EXPECT_EQ(unpacker_.archives.size() - before, name == "setup.exe" ? 0u : 1u) << name;
    EXPECT_EQ(frame_.State(), InstallFrame::kRun);
  }
}

TEST_F(InstallFrameTest, AFailedDownloadShowsWhyStopsTheTimersAndClearsBusy) {
  frame_.BeginInstall();
  Tick();
  Tick();
  Download().state = JobState::kFailed;
  Download().error = "the server answered 404";
  Pump();
  EXPECT_EQ(frame_.Look().message, "Error occurred while downloading.");
  EXPECT_EQ(frame_.Look().progress, "the server answered 404");
  EXPECT_TRUE(frame_.Look().visible);
  EXPECT_FALSE(busy_->busy);
  EXPECT_TRUE(timers_.running.empty());
  EXPECT_TRUE(starter_.starts.empty());
}

TEST_F(InstallFrameTest, AFailedUnpackingShowsWhyAndStartsNothing) {
  DownloadWhole();
  Unpacking().state = JobState::kFailed;
  Unpacking().error = "cannot write WZChat: File name too long";
  Pump();
  EXPECT_EQ(frame_.Look().message, "Error occurred while installation.");
  EXPECT_EQ(frame_.Look().progress, "cannot write WZChat: File name too long");
  EXPECT_TRUE(frame_.Look().visible);
  EXPECT_FALSE(busy_->busy);
  EXPECT_TRUE(timers_.running.empty());
  EXPECT_TRUE(starter_.starts.empty());
}

// An install that did not bring the program failed, whether the file was unpacked or not.
TEST_F(InstallFrameTest, AnInstallWithoutTheProgramFailsAndSaysSo) {
  struct Case {
    std::string file_name;
    std::string reason;
  };
  for (const Case& c : {Case{"Tarvel.zip", "Tarvel.zip does not hold WZChat"},
                        Case{"setup.bin", "the install did not bring WZChat"}}) {
    InstallOrder order = frame_.Order();
    order.file_name = c.file_name;
    frame_.Fill(order);
    busy_->busy = true;
    DownloadWhole();
    if (c.file_name.ends_with(".zip")) {
      Unpacking().state = JobState::kDone;
      Pump();
    } else {
      Tick();
    }
    EXPECT_EQ(frame_.Look().message, "Error occurred while installation.") << c.file_name;
    EXPECT_EQ(frame_.Look().progress, c.reason);
    EXPECT_TRUE(frame_.Look().visible);
    EXPECT_FALSE(busy_->busy);
    EXPECT_TRUE(timers_.running.empty());
  }
  EXPECT_TRUE(starter_.starts.empty());
}

TEST_F(InstallFrameTest, AProgramThatCannotStartIsShown) {
  DownloadWhole();
  PutProgram();
  Unpacking().state = JobState::kDone;
  Pump();
  starter_.succeed = false;
  Tick();
  EXPECT_TRUE(frame_.Look().visible);
  EXPECT_EQ(frame_.Look().message, "Error occurred while starting Tarvel.");
}

TEST_F(InstallFrameTest, CancelStopsTheTransferInEveryStep) {
  struct Case {
    const char* when;
    int ticks;       // step ticks after BeginInstall
    bool unpacking;  // cancel while unpacking (after a whole download)
  };
  for (const Case c : {Case{"before the download", 1, false}, Case{"downloading", 2, false},
                       Case{"unpacking", 0, true}}) {
    busy_->busy = true;
    if (c.unpacking) {
      DownloadWhole();
    } else {
      frame_.BeginInstall();
      for (int i = 0; i < c.ticks; ++i) Tick();
    }
    FakeJob* job = nullptr;
    if (c.unpacking)
      job = &Unpacking();
    else if (c.ticks == 2)
      job = &Download();
    frame_.Cancel();
    EXPECT_FALSE(busy_->busy) << c.when;
    EXPECT_FALSE(frame_.Look().visible) << c.when;
    EXPECT_TRUE(timers_.running.empty()) << c.when;
    EXPECT_EQ(frame_.State(), InstallFrame::kPrepare) << c.when;
    if (job != nullptr) {
      EXPECT_TRUE(job->cancelled) << c.when;
    }
  }
  EXPECT_TRUE(starter_.starts.empty());
}

// The frame with real downloads from a server on loopback that sends 4 bytes a second. The
// speed is measured on a clock that moves only when the test says so.
TEST(InstallFrameDownload, ATrickleEndsTheInstallWithItsReasonAndCancelStopsItAtAnyMoment) {
  test::HttpTestServer server;
  server.Serve("/Tarvel.zip", test::HttpReply::Trickle(10'000'000, 4, 1000));
  test::TempFolder temp;
  VirtualClock clock;
  DownloadOptions options;
  options.speed_minimum = {10'000, 1000};
  options.clock = &clock;
  CurlDownloader downloader(options);
  ZipUnpacker unpacker;
  test::FakeStarter starter;
  test::FakeTimers timers;
  auto busy = std::make_shared<InstallBusy>();
  InstallFrame frame({downloader, unpacker, starter, timers}, busy, nullptr);
  InstallOrder order;
  order.name = "Tarvel";
  order.file_name = "Tarvel.zip";
  order.source = server.Url("/Tarvel.zip");
  order.folder = temp.Path();
  order.program = temp.Path() / "WZChat";
  for (const bool cancel : {true, false}) {
    frame.Fill(order);
    busy->busy = true;
    frame.BeginInstall();
    frame.OnTimer(kStepTimer);
    frame.OnTimer(kStepTimer);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (frame.Look().bar_position < 4 && std::chrono::steady_clock::now() < end) {
      frame.OnTimer(kTransferTimer);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_GE(frame.Look().bar_position, 4) << cancel;
    EXPECT_EQ(frame.Look().message, "Downloading Tarvel...");
    if (cancel) {
      frame.Cancel();
      EXPECT_FALSE(frame.Look().visible);
    } else {
      clock.Advance(9'999);
      frame.OnTimer(kTransferTimer);
      EXPECT_EQ(frame.Look().message, "Downloading Tarvel...");
      clock.Advance(1);
      frame.OnTimer(kTransferTimer);
      EXPECT_EQ(frame.Look().message, "Error occurred while downloading.");
      EXPECT_NE(frame.Look().progress.find("too slowly"), std::string::npos)
          << frame.Look().progress;
      EXPECT_TRUE(frame.Look().visible);
    }
    EXPECT_FALSE(busy->busy) << cancel;
    EXPECT_TRUE(timers.running.empty()) << cancel;
    EXPECT_TRUE(test::ListFiles(temp.Path()).empty()) << cancel;
  }
  EXPECT_TRUE(starter.starts.empty());
}

TEST(InstallFrameLayout, ControlsFollowTheFrameWidth) {
  const InstallFrameLayout layout = LayoutInstallFrame(466);
  EXPECT_EQ(layout.message, (ControlRect{0, 4, 466, 21}));
  EXPECT_EQ(layout.progress, (ControlRect{0, 24, 466, 21}));
  EXPECT_EQ(layout.bar, (ControlRect{8, 48, 450, 17}));
  EXPECT_EQ(layout.cancel, (ControlRect{195, 72, 75, 25}));
  EXPECT_EQ(LayoutInstallFrame(300).cancel.left, 112);
}

}  // namespace
}  // namespace wz
