#include "installer/install_frame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "installer_fakes/installer_fakes.h"
#include "platform/net/archive_extraction.h"
#include "platform/net/http_download.h"
#include "test_support/http_test_server.h"
#include "test_support/zip_maker.h"

namespace wz::installer {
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
  // Before the first byte the frame already says what it does.
  EXPECT_EQ(frame_.Look().message, "Downloading Tarvel...");
  EXPECT_EQ(frame_.Look().progress, "Connecting to example.test...");
  EXPECT_EQ(frame_.Look().phase, InstallPhase::kStarting);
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

  EXPECT_EQ(frame_.Look().phase, InstallPhase::kDownloading);
  std::ofstream(temp_.Path() / "Tarvel" / "Tarvel.zip") << "archive";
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
  EXPECT_EQ(frame_.Look().phase, InstallPhase::kComplete);
  // The archive has served once its files are in place.
  EXPECT_EQ(test::ListFiles(temp_.Path()), std::vector<std::string>{"Tarvel/WZChat"});
  EXPECT_TRUE(busy_->busy);
  Tick();
  EXPECT_FALSE(busy_->busy);
  EXPECT_FALSE(frame_.Look().visible);
  EXPECT_EQ(frame_.Look().phase, InstallPhase::kStarted);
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

// A failed download or unpacking says why in words, keeps the library's words as the detail,
// offers Close, ends the install and leaves the drive as it was before.
TEST_F(InstallFrameTest, AFailedTransferShowsWhyEndsTheInstallAndLeavesNothing) {
  struct Case {
    bool unpacking;
    JobFailure failure;
    const char* error;
    const char* message;
    const char* reason;
  };
  const Case cases[] = {
      {false, JobFailure::kNotFound, "the server answered 404", "Error occurred while downloading.",
       "The file is not on the server."},
      {false, JobFailure::kNoServer, "Failed to connect to 127.0.0.1 port 1 after 20 ms",
       "Error occurred while downloading.", "The server cannot be reached."},
      {true, JobFailure::kCannotWrite, "cannot write WZChat: File name too long",
       "Error occurred while installation.", "A file could not be written to the disk."},
      {true, JobFailure::kDamaged, "the archive is damaged at WZChat",
       "Error occurred while installation.", "The archive is damaged."},
  };
  for (const Case& c : cases) {
    busy_->busy = true;
    frame_.BeginInstall();
    Tick();
    Tick();
    if (c.unpacking) {
      std::ofstream(temp_.Path() / "Tarvel" / "Tarvel.zip") << "archive";
      Download().state = JobState::kDone;
      Pump();
      Tick();
      Unpacking().FailWith(c.failure, c.error);
    } else {
      Download().FailWith(c.failure, c.error);
    }
    Pump();
    EXPECT_EQ(frame_.Look().message, c.message) << c.error;
    EXPECT_EQ(frame_.Look().progress, c.reason) << c.error;
    EXPECT_EQ(frame_.Look().detail, c.error);
    EXPECT_EQ(frame_.Look().phase, InstallPhase::kFailed);
    EXPECT_STREQ(InstallFrameButtonCaption(frame_.Look().phase), "Close");
    EXPECT_TRUE(frame_.Look().visible);
    EXPECT_FALSE(busy_->busy);
    EXPECT_TRUE(timers_.running.empty());
    // The folder this install made is gone with the file it fetched.
    EXPECT_TRUE(test::ListFiles(temp_.Path()).empty()) << c.error;
    EXPECT_FALSE(std::filesystem::exists(temp_.Path() / "Tarvel")) << c.error;
  }
  EXPECT_TRUE(starter_.starts.empty());
}

// What was in the folder before the install, and a file of the archive's name that the archive
// itself brought, stay.
TEST_F(InstallFrameTest, OnlyWhatTheInstallFetchedAndMadeIsRemoved) {
  std::filesystem::create_directories(temp_.Path() / "Tarvel");
  std::ofstream(temp_.Path() / "Tarvel" / "Option.ini") << "LANGUAGE ENG";
  frame_.BeginInstall();
  Tick();
  Tick();
  Download().FailWith(JobFailure::kNotFound, "the server answered 404");
  Pump();
  EXPECT_EQ(test::ListFiles(temp_.Path()), std::vector<std::string>{"Tarvel/Option.ini"});

  busy_->busy = true;
  frame_.BeginInstall();
  Tick();
  Tick();
  std::ofstream(temp_.Path() / "Tarvel" / "Tarvel.zip") << "archive";
  Download().state = JobState::kDone;
  Pump();
  Tick();
  // The archive holds a file of its own name, moved into place over it as the unpacking does.
  std::ofstream(temp_.Path() / "Tarvel" / "unpacked") << "unpacked";
  std::filesystem::rename(temp_.Path() / "Tarvel" / "unpacked",
                          temp_.Path() / "Tarvel" / "Tarvel.zip");
  PutProgram();
  Unpacking().state = JobState::kDone;
  Pump();
  EXPECT_EQ(test::ListFiles(temp_.Path()),
            (std::vector<std::string>{"Tarvel/Option.ini", "Tarvel/Tarvel.zip", "Tarvel/WZChat"}));
}

// The line shown before the first byte names the server, never a name or password in the address.
TEST_F(InstallFrameTest, TheServerIsNamedWithoutWhatTheAddressHoldsBeforeIt) {
  struct Case {
    const char* source;
    const char* line;
  };
  for (const Case c : {Case{"http://example.test/Tarvel.zip", "Connecting to example.test..."},
                       Case{"https://kim:secret@example.test:8443/a/Tarvel.zip?x=1",
                            "Connecting to example.test:8443..."},
                       Case{"http://example.test?file=Tarvel.zip",
                            "Connecting to example.test..."}}) {
    InstallOrder order = frame_.Order();
    order.source = c.source;
    frame_.Fill(order);
    frame_.BeginInstall();
    EXPECT_EQ(frame_.Look().progress, c.line) << c.source;
  }
}

// A new install starts from nothing: no bar, text or reason of an earlier one stays.
TEST_F(InstallFrameTest, AnInstallAfterACancelOrAFailureShowsNothingOfTheEarlierOne) {
  frame_.BeginInstall();
  Tick();
  Tick();
  Download().progress = {3000, 6000};
  Pump();
  EXPECT_EQ(frame_.Look().bar_position, 3000);
  frame_.Cancel();
  EXPECT_EQ(frame_.Look().phase, InstallPhase::kCancelled);
  busy_->busy = true;
  frame_.BeginInstall();
  EXPECT_EQ(frame_.Look().bar_position, 0);
  EXPECT_EQ(frame_.Look().progress, "Connecting to example.test...");
  EXPECT_STREQ(InstallFrameButtonCaption(frame_.Look().phase), "Cancel");
  Tick();
  Tick();
  Download().FailWith(JobFailure::kNotFound, "the server answered 404");
  Pump();
  EXPECT_EQ(frame_.Look().bar_position, 0);
  EXPECT_EQ(frame_.Look().detail, "the server answered 404");
  busy_->busy = true;
  frame_.BeginInstall();
  EXPECT_TRUE(frame_.Look().detail.empty());
  EXPECT_EQ(frame_.Look().message, "Downloading Tarvel...");
}

// An install that did not bring the program failed, whether the file was unpacked or not.
TEST_F(InstallFrameTest, AnInstallWithoutTheProgramFailsAndSaysSo) {
  struct Case {
    std::string file_name;
    std::string reason;
  };
  for (const Case& c : {Case{"Tarvel.zip", "Tarvel.zip does not hold WZChat."},
                        Case{"setup.bin", "setup.bin did not bring WZChat."}}) {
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
  EXPECT_EQ(frame_.Look().progress, "The program could not be started.");
  EXPECT_EQ(frame_.Look().phase, InstallPhase::kFailed);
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
    // Nothing of the install stays: the folder it made goes with what it fetched.
    EXPECT_FALSE(std::filesystem::exists(temp_.Path() / "Tarvel")) << c.when;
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
      EXPECT_EQ(frame.Look().progress, "The transfer stopped. Please try again later.");
      EXPECT_NE(frame.Look().detail.find("too slowly"), std::string::npos)
          << frame.Look().detail;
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
}  // namespace wz::installer
