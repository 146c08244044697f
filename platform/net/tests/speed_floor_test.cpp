#include "platform/net/speed_floor.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace wz {
namespace {

// A minimum of 100 bytes a second over windows of 2 s: each window must bring 200 bytes.
TEST(SpeedFloor, EachWindowMustBringTheMinimumAverage) {
  struct Case {
    const char* what;
    TimeStamp start;
    std::vector<std::pair<uint32_t, uint64_t>> checks;  // ms since the start, bytes so far
    int fails_at;                                       // index of the failing check, or -1
  };
  const Case cases[] = {
      {"keeps up window after window", 0, {{1999, 0}, {2000, 200}, {4000, 400}, {6000, 600}}, -1},
      {"one byte short fails when the window ends", 0, {{1999, 0}, {2000, 199}}, 1},
      {"a fast window does not pay for the next", 0, {{2000, 5000}, {3999, 5000}, {4000, 5199}},
       2},
      {"a window checked late is judged over its whole time", 0, {{3000, 299}}, 0},
      {"a window checked late that kept up", 0, {{3000, 300}, {4999, 300}, {5000, 499}}, 2},
      {"across the wrap of the clock", 0xFFFF'FC18, {{1999, 0}, {2000, 200}, {4000, 399}}, 2},
  };
  for (const Case& c : cases) {
    SpeedFloor floor({2000, 100}, c.start);
    int failed_at = -1;
    for (size_t i = 0; i < c.checks.size() && failed_at < 0; ++i) {
      const std::string verdict =
          floor.Check(c.start + c.checks[i].first, c.checks[i].second);
      if (!verdict.empty()) failed_at = static_cast<int>(i);
    }
    EXPECT_EQ(failed_at, c.fails_at) << c.what;
  }
}

TEST(SpeedFloor, TheReasonSaysHowSlowAndWhatWasNeeded) {
  SpeedFloor floor({60'000, 1024}, 0);
  EXPECT_EQ(floor.Check(60'000, 240),
            "the server sends too slowly: 240 bytes in 60 s, at least 61440 needed");
}

}  // namespace
}  // namespace wz
