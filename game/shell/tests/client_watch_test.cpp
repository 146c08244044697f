#include "game/shell/client_watch.h"

#include <gtest/gtest.h>

#include <vector>

namespace wz {
namespace {

// A client window whose answers the test scripts look by look.
struct ScriptedClient {
  std::vector<bool> answers;
  size_t looks = 0;
  bool Answers() {
    const bool answer = looks < answers.size() ? answers[looks] : answers.back();
    ++looks;
    return answer;
  }
};

TEST(ClientWatch, AClientThatKeepsAnsweringIsNeverGone) {
  ScriptedClient client{{true}};
  ClientWatch watch([&] { return client.Answers(); }, 500);
  for (TimeStamp now = 500; now < 500 + 60000; now += 40) EXPECT_FALSE(watch.ClientGone(now));
  EXPECT_EQ(client.looks, 59u) << "one look a second";
}

TEST(ClientWatch, AClientGoneForThreeLooksInARowIsGoneForGood) {
  ScriptedClient client{{true, false}};
  ClientWatch watch([&] { return client.Answers(); }, 0);
  TimeStamp now = 0;
  for (int second = 1; second <= 3; ++second) {
    now = static_cast<TimeStamp>(second) * ClientWatch::kLookIntervalMs;
    EXPECT_FALSE(watch.ClientGone(now)) << second;
  }
  now += ClientWatch::kLookIntervalMs - 1;
  EXPECT_FALSE(watch.ClientGone(now));
  EXPECT_TRUE(watch.ClientGone(now + 1));
  EXPECT_TRUE(watch.ClientGone(now + 2)) << "stays gone without looking again";
  EXPECT_EQ(client.looks, 4u);
}

TEST(ClientWatch, AMissedLookFollowedByAnAnswerStartsTheCountAgain) {
  ScriptedClient client{{false, false, true, false, false, true}};
  ClientWatch watch([&] { return client.Answers(); }, 0);
  for (TimeStamp second = 1; second <= 10; ++second) {
    EXPECT_FALSE(watch.ClientGone(second * ClientWatch::kLookIntervalMs)) << second;
  }
}

TEST(ClientWatch, TheLooksKeepTheirPaceAcrossTheClocksWrap) {
  ScriptedClient client{{false}};
  const TimeStamp start = 0xFFFFFF00u;
  ClientWatch watch([&] { return client.Answers(); }, start);
  EXPECT_FALSE(watch.ClientGone(start + 999));
  EXPECT_EQ(client.looks, 0u);
  EXPECT_FALSE(watch.ClientGone(start + 1000));
  EXPECT_FALSE(watch.ClientGone(start + 2000));
  EXPECT_TRUE(watch.ClientGone(start + 3000));
}

}  // namespace
}  // namespace wz
