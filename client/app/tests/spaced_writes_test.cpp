#include "spaced_writes.h"

#include <gtest/gtest.h>

#include <vector>

namespace wz::client {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(SpacedWrites, WritesLeaveAtLeastTheGapApartInTheirOrder) {
  SpacedWrites writes(10);
  TimeStamp now = 1000;
  writes.Push(Bytes{1});
  writes.Push(Bytes{2});
  writes.Push(Bytes{3});
  EXPECT_EQ(writes.TakeDue(now), Bytes{1}) << "the first write goes at once";
  EXPECT_FALSE(writes.TakeDue(now));
  EXPECT_EQ(writes.WaitMs(now), 10u);
  now += 9;
  EXPECT_FALSE(writes.TakeDue(now));
  EXPECT_EQ(writes.WaitMs(now), 1u);
  now += 1;
  EXPECT_EQ(writes.TakeDue(now), Bytes{2});
  // A late turn counts the gap from the write's own time.
  now += 25;
  EXPECT_EQ(writes.TakeDue(now), Bytes{3});
  EXPECT_TRUE(writes.Empty());
  EXPECT_EQ(writes.WaitMs(now), 0u);
  // A write long after the last one goes at once; one right after it waits.
  now += 100;
  writes.Push(Bytes{4});
  writes.Push(Bytes{5});
  EXPECT_EQ(writes.TakeDue(now), Bytes{4});
  EXPECT_FALSE(writes.TakeDue(now + 3));
  // A connection that closes sends what waits at once.
  writes.Push(Bytes{7});
  EXPECT_EQ(writes.TakeAll(), (std::deque<Bytes>{{5}, {7}}));
  EXPECT_TRUE(writes.Empty());
  writes.Push(Bytes{8});
  // A new connection keeps nothing of the old one.
  writes.Clear();
  EXPECT_TRUE(writes.Empty());
  writes.Push(Bytes{6});
  EXPECT_EQ(writes.TakeDue(now + 3), Bytes{6});
}

TEST(SpacedWrites, TheGapHoldsAcrossTheClocksWrap) {
  SpacedWrites writes(10);
  const TimeStamp before_wrap = 0xFFFFFFFAu;
  writes.Push(Bytes{1});
  writes.Push(Bytes{2});
  ASSERT_TRUE(writes.TakeDue(before_wrap));
  EXPECT_FALSE(writes.TakeDue(before_wrap + 9));
  EXPECT_EQ(writes.TakeDue(before_wrap + 10), Bytes{2});
}

}  // namespace
}  // namespace wz::client
