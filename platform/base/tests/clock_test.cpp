#include "platform/base/clock.h"

#include <gtest/gtest.h>

namespace wz {
namespace {

TEST(ClockTest, ElapsedIsCorrectAcrossTheWrap) {
  const TimeStamp before_wrap = 0xFFFFFF00u;
  const TimeStamp after_wrap = 0x00000100u;
  EXPECT_EQ(ElapsedMs(after_wrap, before_wrap), 0x200u);
  EXPECT_TRUE(HasElapsed(after_wrap, before_wrap, 0x200u));
  EXPECT_FALSE(HasElapsed(after_wrap, before_wrap, 0x201u));
}

TEST(ClockTest, VirtualClockMovesOnlyWhenTold) {
  VirtualClock clock(0xFFFFFFF0u);
  const TimeStamp start = clock.TimeMs();
  EXPECT_EQ(clock.TimeMs(), start);
  clock.SleepMs(60'000);
  EXPECT_EQ(ElapsedMs(clock.TimeMs(), start), 60'000u);
  clock.Advance(5);
  EXPECT_EQ(ElapsedMs(clock.TimeMs(), start), 60'005u);
}

TEST(ClockTest, SystemClockIsMonotonic) {
  SystemClock clock;
  const TimeStamp a = clock.TimeMs();
  clock.SleepMs(2);
  const TimeStamp b = clock.TimeMs();
  EXPECT_GE(ElapsedMs(b, a), 1u);
  EXPECT_LT(ElapsedMs(b, a), 60'000u);
}

}  // namespace
}  // namespace wz
