#include "installer/updater.h"

#include <gtest/gtest.h>

#include <fstream>

#include "installer_fakes/installer_fakes.h"
#include "test_support/zip_maker.h"

namespace wz::installer {
namespace {

class UpdaterTest : public testing::Test {
 protected:
  UpdaterTest() { test::WriteUpdaterInstall(Install(), "http://127.0.0.1/update/"); }

  std::filesystem::path Install() const { return temp_.Path(); }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(Install() / name, std::ios::binary) << text;
  }
  void Tick() { updater_.OnTimer(kStepTimer); }
  void Pump() { updater_.OnTimer(kTransferTimer); }

  test::TempFolder temp_;
  test::FakeTimers timers_;
  test::FakeDownloader downloader_;
  test::FakeUnpacker unpacker_;
  test::FakeStarter starter_;
  bool closed_ = false;
  std::vector<std::string> failures_;
  Updater updater_{{downloader_, unpacker_, starter_, timers_},
                   {temp_.Path(), temp_.Path() / "WZAutoUp", {"MULTI", "id", "pw"}},
                   nullptr,
                   [this] { closed_ = true; },
                   [this](const std::string& reason) { failures_.push_back(reason); }};
};

TEST_F(UpdaterTest, StartShowsTheFirstTextAndFetchesTheInstalledVersion) {
  updater_.Start();
  EXPECT_EQ(updater_.Look().caption, "Tarvel Update");
  EXPECT_EQ(updater_.Look().message, "Looking...");
  EXPECT_EQ(updater_.Look().language, "ENG");
  Tick();
  ASSERT_EQ(downloader_.urls, std::vector<std::string>{"http://127.0.0.1/update/1.0.0/UpData.zip"});
  EXPECT_EQ(downloader_.targets[0], Install() / "Upgrade" / "UpData.zip");
  downloader_.jobs.Last().progress = {2048, 10240};
  Pump();
  EXPECT_EQ(updater_.Look().message, "Receiving...");
  EXPECT_EQ(updater_.Look().progress, "2 KByte / 10 KByte");
}

TEST_F(UpdaterTest, WithoutALanguageTheTextsComeFromInfoAndAnEmptyVersionStillMakesAnAddress) {
  Write("Option.ini", "HELPMODE 0\r\n");
  Write("Info/ATString.ini", "01 http://other/\r\n05 No language.\r\n");
  Write("Version.ini", "1.0.0\r\n\r\n");
  updater_.Start();
  EXPECT_EQ(updater_.Look().language, "");
  EXPECT_EQ(updater_.Look().message, "No language.");
  Tick();
  EXPECT_EQ(downloader_.urls, std::vector<std::string>{"http://other//UpData.zip"});
}

TEST_F(UpdaterTest, UnreadableSettingsShowTheErrorAndStartTheClientAnyway) {
  struct Case {
    const char* file;
    const char* text;
    const char* error;
  };
  for (const Case c :
       {Case{"Option.ini", nullptr, "Cannot read Option.ini"},
        Case{"Info/ENG/ATString.ini", nullptr, "Cannot read Info\\ENG\\ATString.ini"},
        Case{"Info/ENG/ATString.ini", "00 host\r\nxx bad\r\n",
             "Cannot read Info\\ENG\\ATString.ini: line 2 of ATString.ini has no number"}}) {
    test::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "Info" / "ENG");
    std::ofstream(folder.Path() / "Option.ini") << "LANGUAGE ENG\r\n";
    std::ofstream(folder.Path() / "Info/ENG/ATString.ini") << "00 host\r\n";
    if (c.text == nullptr)
      std::filesystem::remove(folder.Path() / c.file);
    else
      std::ofstream(folder.Path() / c.file) << c.text;
    test::FakeStarter starter;
    bool closed = false;
    std::vector<std::string> failures;
    Updater updater({downloader_, unpacker_, starter, timers_}, {folder.Path(), {}, {"NORMAL"}},
                    nullptr, [&] { closed = true; },
                    [&](const std::string& reason) { failures.push_back(reason); });
    updater.Start();
    EXPECT_EQ(updater.Look().progress, c.error);
    EXPECT_EQ(updater.Look().phase, UpdaterPhase::kFailed);
    EXPECT_EQ(failures, std::vector<std::string>{c.error});
    EXPECT_EQ(updater.Look().caption, "Autoup");
    updater.OnTimer(kStepTimer);
    ASSERT_EQ(starter.starts.size(), 1u) << c.error;
    EXPECT_EQ(starter.starts[0].args, std::vector<std::string>{"NORMAL"});
    EXPECT_TRUE(closed);
  }
}

TEST_F(UpdaterTest, AnUnsafeOrUnreadableVersionEndsTheChainAndStartsTheClient) {
  for (const char* version :
       {static_cast<const char*>("1.0/../../admin?x="), static_cast<const char*>(nullptr)}) {
    if (version != nullptr)
      Write("Version.ini", version);
    else
      std::filesystem::remove(Install() / "Version.ini");
    starter_.starts.clear();
    failures_.clear();
    updater_.Start();
    Tick();
    EXPECT_TRUE(downloader_.urls.empty());
    EXPECT_EQ(updater_.Look().message, "Update failed.");
    EXPECT_FALSE(updater_.Error().empty());
    EXPECT_EQ(updater_.Look().progress, version != nullptr
                                            ? "The version in Version.ini is not valid."
                                            : "Version.ini cannot be read.");
    EXPECT_EQ(updater_.Look().detail, updater_.Error());
    EXPECT_EQ(failures_, std::vector<std::string>{updater_.Error()});
    Tick();
    EXPECT_EQ(starter_.starts.size(), 1u);
  }
}

TEST_F(UpdaterTest, TheClientGetsTheUpdatersOwnArgumentsInItsFolder) {
  updater_.Start();
  Tick();
  downloader_.jobs.Last().FailWith(JobFailure::kNotFound, "the server answered 404");
  Pump();
  EXPECT_EQ(updater_.Look().message, "Up to date.");
  EXPECT_EQ(updater_.Look().phase, UpdaterPhase::kDone);
  EXPECT_EQ(timers_.running.at(kStepTimer), kStepIntervalMs);
  EXPECT_TRUE(updater_.Error().empty());
  EXPECT_TRUE(failures_.empty());
  EXPECT_FALSE(closed_);
  Tick();
  ASSERT_EQ(starter_.starts.size(), 1u);
  EXPECT_EQ(starter_.starts[0].program, Install() / "WZChat");
  EXPECT_EQ(starter_.starts[0].args, (std::vector<std::string>{"MULTI", "id", "pw"}));
  EXPECT_EQ(starter_.starts[0].working_dir, Install());
  EXPECT_TRUE(closed_);
  EXPECT_TRUE(timers_.running.empty());
}

TEST_F(UpdaterTest, AClientThatCannotStartKeepsTheWindowWithTheReason) {
  starter_.succeed = false;
  updater_.Start();
  Tick();
  downloader_.jobs.Last().FailWith(JobFailure::kNotFound, "the server answered 404");
  Pump();
  Tick();
  EXPECT_FALSE(closed_);
  EXPECT_EQ(updater_.Look().message, "The program could not be started.");
  EXPECT_EQ(updater_.Look().phase, UpdaterPhase::kNoClient);
  EXPECT_NE(updater_.Look().detail.find("cannot start"), std::string::npos);
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_NE(failures_[0].find("cannot start"), std::string::npos);
}

TEST_F(UpdaterTest, ANewUpdaterFromAPackageReplacesTheOldByRename) {
  Write("WZAutoUp", "old");
  std::filesystem::create_directories(Install() / "Upgrade");
  Write("Upgrade/WZAutoup", "new");
  updater_.Start();
  Tick();
  downloader_.jobs.Last().state = JobState::kFailed;
  Pump();
  Tick();
  EXPECT_EQ(test::ReadText(Install() / "WZAutoUp"), "new");
  EXPECT_FALSE(std::filesystem::exists(Install() / "Upgrade" / "WZAutoup"));
  EXPECT_NE(std::filesystem::status(Install() / "WZAutoUp").permissions() &
                std::filesystem::perms::owner_exec,
            std::filesystem::perms::none);
}

TEST_F(UpdaterTest, TheChainStopsAfterAHundredPackages) {
  updater_.Start();
  for (int i = 0; i < 101 && updater_.State() != Updater::kRelaunch; ++i) {
    Write("Version.ini", "1.0." + std::to_string(i) + "\r\n");
    std::filesystem::create_directories(Install() / "Upgrade");
    Tick();
    if (updater_.State() == Updater::kRelaunch) break;
    Write("Upgrade/UpData.zip", "zip");
    downloader_.jobs.Last().state = JobState::kDone;
    Pump();
    Tick();
    Write("Version.ini", "1.0." + std::to_string(i + 1) + "\r\n");
    unpacker_.jobs.Last().state = JobState::kDone;
    Pump();
  }
  EXPECT_EQ(updater_.Packages(), Updater::kMaxPackages);
  EXPECT_EQ(downloader_.urls.size(), 100u);
  EXPECT_EQ(updater_.State(), Updater::kRelaunch);
  EXPECT_EQ(updater_.Look().message, "Update failed.");
  EXPECT_EQ(updater_.Look().progress, "Too many updates in a row, so they were stopped.");
  EXPECT_EQ(updater_.Look().detail, "stopped after 100 packages");
}

// A failure stays on screen long enough to be read, in the window's language, before the client
// starts; the particulars go to the report.
TEST_F(UpdaterTest, AFailureIsShownInTheLanguageLongEnoughToBeReadThenTheClientStarts) {
  struct Case {
    const char* language;
    const char* reason;
  };
  for (const Case c : {Case{"ENG", "The server cannot be reached."},
                       Case{"KOR", "서버에 연결할 수 없습니다."},
                       Case{"JPN", "サーバーに接続できません。"}}) {
    Write("Option.ini", std::string("LANGUAGE ") + c.language + "\r\n");
    std::filesystem::create_directories(Install() / "Info" / c.language);
    if (std::string_view(c.language) != "ENG") {
      std::filesystem::copy_file(Install() / "Info/ENG/ATString.ini",
                                 Install() / "Info" / c.language / "ATString.ini",
                                 std::filesystem::copy_options::overwrite_existing);
    }
    starter_.starts.clear();
    failures_.clear();
    closed_ = false;
    updater_.Start();
    Tick();
    downloader_.jobs.Last().FailWith(JobFailure::kNoServer, "Failed to connect to 127.0.0.1");
    Pump();
    EXPECT_EQ(updater_.Look().message, "Update failed.") << c.language;
    EXPECT_EQ(updater_.Look().progress, c.reason);
    EXPECT_EQ(updater_.Look().phase, UpdaterPhase::kFailed);
    EXPECT_EQ(failures_, std::vector<std::string>{"Failed to connect to 127.0.0.1"});
    EXPECT_EQ(timers_.running.at(kStepTimer), Updater::kFailureShownMs);
    EXPECT_GE(Updater::kFailureShownMs, 5000u);
    EXPECT_TRUE(starter_.starts.empty());
    Tick();
    EXPECT_EQ(starter_.starts.size(), 1u) << c.language;
    EXPECT_TRUE(closed_);
  }
}

// Closing the window while a package comes or is unpacked stops the transfer and leaves no
// package or empty Upgrade folder.
TEST_F(UpdaterTest, AnUpdaterClosedDuringATransferStopsItAndLeavesNoPackage) {
  for (const bool unpacking : {false, true}) {
    test::FakeDownloader downloader;
    test::FakeUnpacker unpacker;
    test::FakeJob* job = nullptr;
    {
      Updater updater({downloader, unpacker, starter_, timers_}, {Install(), {}, {}}, nullptr,
                      nullptr, nullptr);
      updater.Start();
      updater.OnTimer(kStepTimer);
      Write("Upgrade/UpData.zip", "zip");
      job = &downloader.jobs.Last();
      if (unpacking) {
        job->state = JobState::kDone;
        updater.OnTimer(kTransferTimer);
        updater.OnTimer(kStepTimer);
        job = &unpacker.jobs.Last();
      }
    }
    EXPECT_TRUE(job->cancelled) << unpacking;
    EXPECT_FALSE(std::filesystem::exists(Install() / "Upgrade")) << unpacking;
    EXPECT_TRUE(starter_.starts.empty());
  }
}

// The package and the Upgrade folder it came into do not stay once the chain has ended; a folder
// that holds anything else stays.
TEST_F(UpdaterTest, ThePackageAndAnEmptyUpgradeFolderAreRemovedAtTheEnd) {
  for (const bool other_file : {false, true}) {
    updater_.Start();
    Tick();
    std::filesystem::create_directories(Install() / "Upgrade");
    Write("Upgrade/UpData.zip", "zip");
    if (other_file) Write("Upgrade/readme.txt", "kept");
    downloader_.jobs.Last().state = JobState::kDone;
    Pump();
    Tick();
    Write("Version.ini", other_file ? "1.0.3\r\n" : "1.0.1\r\n");
    unpacker_.jobs.Last().state = JobState::kDone;
    Pump();
    Tick();
    downloader_.jobs.Last().FailWith(JobFailure::kNotFound, "the server answered 404");
    Pump();
    Tick();
    EXPECT_TRUE(closed_);
    EXPECT_FALSE(std::filesystem::exists(Install() / "Upgrade" / "UpData.zip")) << other_file;
    EXPECT_EQ(std::filesystem::exists(Install() / "Upgrade"), other_file);
    closed_ = false;
  }
}

}  // namespace
}  // namespace wz::installer
