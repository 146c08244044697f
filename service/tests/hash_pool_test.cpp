#include "hash_pool.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace wz::service {

// The loop the pool posts to: the test thread runs what was posted.
class PostedWork {
 public:
  void Post(std::function<void()> done) {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(done));
    arrived_.notify_all();
  }
  // Runs the next posted piece; false when none comes in a limit only a hung pool reaches.
  bool RunNext() {
    std::unique_lock lock(mutex_);
    if (!arrived_.wait_for(lock, std::chrono::seconds(30), [this] { return !posted_.empty(); })) {
      return false;
    }
    std::function<void()> done = std::move(posted_.front());
    posted_.pop_front();
    lock.unlock();
    done();
    return true;
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<std::function<void()>> posted_;
};

// A gate the work of one sender waits at until the test opens it.
class Gate {
 public:
  void Wait() {
    std::unique_lock lock(mutex_);
    opened_.wait(lock, [this] { return open_; });
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    opened_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
};

namespace {

TEST(HashPoolTest, OneSendersFloodTakesFewThreadsAndWaitsBehindOthers) {
  PostedWork loop;
  HashPoolLimits limits;
  limits.threads = 3;
  limits.running_per_sender = 2;
  limits.taken_per_sender = 6;
  Gate gate;
  std::vector<std::string> finished;  // written only on the test thread
  {
    HashPool pool(limits, [&loop](std::function<void()> done) { loop.Post(std::move(done)); });
    // Two of the flood's pieces run and hold their threads, four wait, the seventh is refused.
    int taken = 0;
    for (int i = 0; i < 7; ++i) {
      taken += pool.Submit("flood", [&gate] { gate.Wait(); },
                           [&finished] { finished.push_back("flood"); })
                   ? 1
                   : 0;
    }
    EXPECT_EQ(taken, 6);
    // Another sender's work runs on the third thread at once.
    ASSERT_TRUE(pool.Submit("player", [] {}, [&finished] { finished.push_back("player"); }));
    ASSERT_TRUE(loop.RunNext());
    EXPECT_EQ(finished, std::vector<std::string>{"player"});
    EXPECT_EQ(pool.Pending(), 6u);
    gate.Open();
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(loop.RunNext());
  }
  EXPECT_EQ(finished.size(), 7u);
}

}  // namespace
}  // namespace wz::service
