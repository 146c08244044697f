#include "send_limit.h"

#include <gtest/gtest.h>

namespace wz::service {
namespace {

TEST(SendLimitTest, ABurstPassesThenTheSenderIsToldOnceUntilOnePassesAgain) {
  using Verdict = SendLimit::Verdict;
  SendLimit limit(2, 60, 0);  // a token a second
  struct Step {
    TimeStamp now;
    Verdict verdict;
  };
  const Step steps[] = {
      {0, Verdict::kPassed},          {0, Verdict::kPassed},
      {0, Verdict::kDroppedTell},     {500, Verdict::kDropped},
      {1000, Verdict::kPassed},       {1000, Verdict::kDroppedTell},
      {1000, Verdict::kDropped},      {5000, Verdict::kPassed},
  };
  for (const Step& step : steps) EXPECT_EQ(limit.Take(step.now), step.verdict) << step.now;
}

}  // namespace
}  // namespace wz::service
