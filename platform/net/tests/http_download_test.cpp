#include "platform/net/http_download.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/clock.h"

#include "job_runner.h"
#include "test_support/http_test_server.h"
#include "test_support/wait_until.h"
#include "test_support/zip_maker.h"

namespace wz {
namespace {

using test::HttpReply;
using test::ListFiles;
using test::ReadText;
using test::RunToEnd;

class HttpDownloadTest : public testing::Test {
 protected:
  // A server of the test's own thread may be slow to answer on a loaded machine, so a download
  // is judged stalled after a second only where the server stalls for good.
  static DownloadOptions Options() { return DownloadOptions{}; }
  static DownloadOptions StallOptions() {
    DownloadOptions options;
    options.stall_timeout_s = 1;
    return options;
  }
  std::filesystem::path Target() const { return folder_.Path() / "Setup.zip"; }

  test::HttpTestServer server_;
  test::TempFolder folder_;
};

TEST_F(HttpDownloadTest, AWholeBodyIsRenamedIntoPlace) {
  const std::string body(5000, 'x');
  server_.Serve("/Setup.zip", HttpReply::Body(body));
  auto job = StartDownload(server_.Url("/Setup.zip"), Target(), Options());
  ASSERT_EQ(RunToEnd(*job), JobState::kDone) << job->Error();
  EXPECT_EQ(ReadText(Target()), body);
  EXPECT_EQ(ListFiles(folder_.Path()), std::vector<std::string>{"Setup.zip"});
  EXPECT_EQ(job->Progress().done, 5000u);
  EXPECT_EQ(job->Progress().total, 5000u);
}

TEST_F(HttpDownloadTest, FailuresLeaveNothingBehind) {
  server_.Serve("/missing", HttpReply::Status(404, "gone"));
  server_.Serve("/server-error", HttpReply::Status(500, "oops"));
  server_.Serve("/truncated", HttpReply::Truncated(std::string(500, 'a'), 1000));
  server_.Serve("/stalled", HttpReply::Stalled(std::string(100, 'a'), 1000));
  server_.Serve("/to-file", HttpReply::Redirect(302, "file:///etc/passwd"));
  server_.Serve("/too-big", HttpReply::Body(std::string(2000, 'a')));
  server_.Serve("/gone", HttpReply::Status(410, "gone"));
  server_.Serve("/announced-too-big", HttpReply::Truncated("a", 2000));
  struct Case {
    std::string url;
    std::string error_part;
    JobFailure failure;
    bool stalls = false;
  };
  const Case cases[] = {
      {server_.Url("/missing"), "404", JobFailure::kNotFound},
      {server_.Url("/gone"), "410", JobFailure::kNotFound},
      {server_.Url("/server-error"), "500", JobFailure::kServerError},
      {server_.Url("/truncated"), "", JobFailure::kStalled},
      {server_.Url("/stalled"), "stopped sending", JobFailure::kStalled, true},
      {server_.Url("/to-file"), "", JobFailure::kRefusedAddress},
      {server_.Url("/too-big"), "larger than 1500 bytes", JobFailure::kTooLarge},
      {server_.Url("/announced-too-big"), "larger than 1500 bytes", JobFailure::kTooLarge},
      {"file:///etc/passwd", "only http and https", JobFailure::kRefusedAddress},
      {"ftp://127.0.0.1/x", "only http and https", JobFailure::kRefusedAddress},
      {"http://127.0.0.1:1/refused", "", JobFailure::kNoServer},
  };
  for (const auto& c : cases) {
    DownloadOptions options = c.stalls ? StallOptions() : Options();
    options.max_bytes = 1500;
    auto job = StartDownload(c.url, Target(), options);
    EXPECT_EQ(RunToEnd(*job), JobState::kFailed) << c.url;
    EXPECT_NE(job->Error().find(c.error_part), std::string::npos) << c.url << ": " << job->Error();
    EXPECT_FALSE(job->Error().empty());
    EXPECT_EQ(job->Failure(), c.failure) << c.url << ": " << job->Error();
    EXPECT_EQ(job->NotFound(), c.failure == JobFailure::kNotFound) << c.url;
    EXPECT_TRUE(ListFiles(folder_.Path()).empty()) << c.url;
  }
}

TEST_F(HttpDownloadTest, ARedirectWithinHttpIsFollowed) {
  server_.Serve("/old", HttpReply::Redirect(301, server_.Url("/new")));
  server_.Serve("/new", HttpReply::Body("moved"));
  auto job = StartDownload(server_.Url("/old"), Target(), Options());
  ASSERT_EQ(RunToEnd(*job), JobState::kDone) << job->Error();
  EXPECT_EQ(ReadText(Target()), "moved");
}

// Polls until the first `bytes` of the body came (however long that takes on this machine).
void WaitForBytes(Job& job, uint64_t bytes) {
  const auto end = std::chrono::steady_clock::now() + test::kEventLimit;
  while (job.Progress().done < bytes && std::chrono::steady_clock::now() < end) {
    ASSERT_EQ(job.Poll(), JobState::kRunning);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_GE(job.Progress().done, bytes);
}

TEST_F(HttpDownloadTest, CancelStopsAWaitingOrTricklingTransferAndRemovesThePart) {
  server_.Serve("/stalled", HttpReply::Stalled(std::string(100, 'a'), 1000));
  server_.Serve("/trickle", HttpReply::Trickle(10'000'000, 4, 1000));
  DownloadOptions options = Options();
  options.stall_timeout_s = 30;
  for (const char* path : {"/stalled", "/trickle"}) {
    auto job = StartDownload(server_.Url(path), Target(), options);
    WaitForBytes(*job, 4);
    EXPECT_TRUE(std::filesystem::exists(Target().string() + ".part"));
    job->Cancel();
    EXPECT_EQ(job->Poll(), JobState::kCancelled);
    EXPECT_TRUE(ListFiles(folder_.Path()).empty()) << path;
  }
}

// 4 bytes a second of an announced 10 MB: the download fails once a window passed below the
// minimum speed. The speed is measured on a clock that moves only when the test moves it, so
// the verdict does not depend on how fast this machine is.
TEST_F(HttpDownloadTest, ATrickleFailsOnceAWindowPassesBelowTheMinimumSpeed) {
  server_.Serve("/trickle", HttpReply::Trickle(10'000'000, 4, 1000));
  VirtualClock clock;
  DownloadOptions options = Options();
  options.stall_timeout_s = 30;
  options.speed_minimum = {10'000, 1000};
  options.clock = &clock;
  auto job = StartDownload(server_.Url("/trickle"), Target(), options);
  WaitForBytes(*job, 4);
  clock.Advance(9'999);
  EXPECT_EQ(job->Poll(), JobState::kRunning);
  clock.Advance(1);
  EXPECT_EQ(job->Poll(), JobState::kFailed);
  EXPECT_NE(job->Error().find("the server sends too slowly"), std::string::npos) << job->Error();
  EXPECT_FALSE(job->NotFound());
  EXPECT_TRUE(ListFiles(folder_.Path()).empty());
}

TEST_F(HttpDownloadTest, TheSpeedIsMeasuredOnTheGivenClock) {
  server_.Serve("/Setup.zip", HttpReply::Body(std::string(5000, 'x')));
  VirtualClock clock;
  DownloadOptions options = Options();
  options.speed_minimum = {1, 1'000'000};
  options.clock = &clock;
  auto job = StartDownload(server_.Url("/Setup.zip"), Target(), options);
  EXPECT_EQ(RunToEnd(*job), JobState::kDone) << job->Error();
}

TEST_F(HttpDownloadTest, AnExistingFileIsKeptWhenTheDownloadFails) {
  { std::ofstream(Target()) << "old"; }
  auto job = StartDownload(server_.Url("/missing"), Target(), Options());
  EXPECT_EQ(RunToEnd(*job), JobState::kFailed);
  EXPECT_EQ(ReadText(Target()), "old");
}

}  // namespace
}  // namespace wz
