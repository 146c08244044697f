#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "net/report_log.h"
#include "printable_text.h"
#include "report_limiter.h"

namespace wz::service {
namespace {

TEST(ReportRateLimiter, ABurstPassesThenTheRateHoldsAndDropsAreCounted) {
  ReportRateLimiter limiter({/*lines_per_second=*/10, /*burst_lines=*/5, /*max_senders=*/8});
  int admitted = 0;
  for (int i = 0; i < 20; ++i) admitted += limiter.Admit("10.0.0.1", 1000) ? 1 : 0;
  EXPECT_EQ(admitted, 5);
  // Another sender keeps its own allowance.
  EXPECT_TRUE(limiter.Admit("10.0.0.2", 1000));
  // A tenth of a second later one more line is due, not two.
  EXPECT_TRUE(limiter.Admit("10.0.0.1", 1100));
  EXPECT_FALSE(limiter.Admit("10.0.0.1", 1100));

  const std::vector<DroppedReports> drops = limiter.TakeDrops();
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].sender, "10.0.0.1");
  EXPECT_EQ(drops[0].count, 16u);
  EXPECT_TRUE(limiter.TakeDrops().empty()) << "counts are reported once";
  // After a quiet while the whole burst is back.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(limiter.Admit("10.0.0.1", 60000)) << i;
}

TEST(ReportRateLimiter, SendersBeyondTheRememberedOnesShareOneAllowance) {
  ReportRateLimiter limiter({1, 2, /*max_senders=*/2});
  EXPECT_TRUE(limiter.Admit("a", 0));
  EXPECT_TRUE(limiter.Admit("b", 0));
  // a and b still hold part of their allowance, so c and d count as other senders.
  EXPECT_TRUE(limiter.Admit("c", 0));
  EXPECT_TRUE(limiter.Admit("d", 0));
  EXPECT_FALSE(limiter.Admit("e", 0));
  const std::vector<DroppedReports> drops = limiter.TakeDrops();
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].sender, ReportRateLimiter::kOtherSenders);
}

TEST(ReportLog, ALineThatWouldPassTheCapMovesTheLogAside) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("report-log-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "reports.log").string();
  ReportLog log;
  const Status opened = log.Open(path, 100);
  ASSERT_TRUE(opened) << opened.Error();
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(log.Append("line " + std::to_string(i) + " ........"));
  EXPECT_LE(std::filesystem::file_size(path), 100u);
  EXPECT_LE(std::filesystem::file_size(path + ".1"), 100u);
  std::ifstream last(path);
  std::string first_line;
  std::getline(last, first_line);
  EXPECT_EQ(first_line.rfind("line ", 0), 0u);
  EXPECT_TRUE(log.Append(std::string(500, 'x'))) << "a line longer than the cap is cut";
  EXPECT_EQ(std::filesystem::file_size(path), 100u);
  std::filesystem::remove_all(folder);
}

TEST(PrintableText, EchoesOnlyPrintableBytes) {
  EXPECT_EQ(PrintableText("reboot"), "reboot");
  EXPECT_EQ(PrintableText(std::string_view("a\0\x1B[2J\xFF\\", 8)), "a\\x00\\x1B[2J\\xFF\\x5C");
  EXPECT_EQ(PrintableText(std::string(100, 'z'), 4), "zzzz...");
}

}  // namespace
}  // namespace wz::service
