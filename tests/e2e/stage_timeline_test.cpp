#include "stage_timeline.h"

#include <gtest/gtest.h>

#include <sstream>

namespace wz {
namespace {

std::vector<StageMark> Marks(const std::string& text, const std::string& who) {
  std::istringstream in(text);
  return ReadStageMarks(in, who);
}

TEST(StageTimelineTest, MarksOfTwoFilesMergeFromTheOriginToTheLastEndStage) {
  std::vector<StageMark> marks = Marks(
      "1000 runner 7 spawn WZChat\n"
      "5000 WZChat 8 spawn game\n"
      "not a mark\n"
      "9000 WZGame 9 shown aim\n"
      "7000 WZGame 9 link out 30\n"
      "8000 WZGame 9 link out 30\n",
      "ann");
  const std::vector<StageMark> ben = Marks("6000 WZGame 10 main\n12000 WZGame 10 shown aim\n"
                                           "13000 WZGame 10 link out 2\n", "ben");
  marks.insert(marks.end(), ben.begin(), ben.end());
  const std::vector<TimelineEntry> timeline =
      Timeline(marks, "ann WZChat spawn game", "WZGame shown aim");
  const std::vector<std::pair<std::string, double>> expected = {
      {"ann WZChat spawn game", 0.0},     {"ben WZGame main", 1.0},
      {"ann WZGame link out 30", 2.0},    {"ann WZGame link out 30 #2", 3.0},
      {"ann WZGame shown aim", 4.0},      {"ben WZGame shown aim", 7.0}};
  ASSERT_EQ(timeline.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(timeline[i].name, expected[i].first);
    EXPECT_DOUBLE_EQ(timeline[i].ms, expected[i].second);
  }
  EXPECT_EQ(Span(marks, "ann runner spawn WZChat", "ben WZGame shown aim"), 11.0);
  // By the beginning of the names, and only what follows the start.
  EXPECT_EQ(Span(marks, "ann WZGame link out", "ben WZGame"), 5.0);
  EXPECT_TRUE(Timeline(marks, "ann WZChat spawn nothing", "WZGame shown aim").empty());
  EXPECT_FALSE(Span(marks, "ann runner spawn WZChat", "ben WZChat shown server selection"));
}

TEST(StageTimelineTest, SummaryKeepsTheStagesOfEveryRunWithMedianAndBest) {
  const std::vector<std::vector<TimelineEntry>> runs = {
      {{"a", 0}, {"b", 30}, {"c", 50}},
      {{"a", 0}, {"b", 10}},
      {{"a", 0}, {"b", 20}, {"c", 5}},
  };
  const std::vector<StageSummary> summary = Summarise(runs);
  ASSERT_EQ(summary.size(), 2u);
  EXPECT_EQ(summary[1].name, "b");
  EXPECT_DOUBLE_EQ(summary[1].median_ms, 20);
  EXPECT_DOUBLE_EQ(summary[1].best_ms, 10);
  EXPECT_DOUBLE_EQ(Median({4, 1, 3, 2}), 2.5);
}

}  // namespace
}  // namespace wz
