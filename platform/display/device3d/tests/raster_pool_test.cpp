#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

#include "raster_pool.h"

namespace wz {
namespace {

// Runs of every size follow each other closely (workers still watching) and after pauses (workers
// asleep): each task runs exactly once, and a run returns only when all of its tasks are done.
TEST(RasterPoolThreadTest, EveryTaskRunsOnceInEveryRunAwakeOrAfterSleeping) {
  RasterPool pool(5);
  std::vector<std::atomic<int>> runs_of(64);
  for (int run = 0; run < 400; ++run) {
    const size_t count = static_cast<size_t>(run % 61);
    for (std::atomic<int>& r : runs_of) r.store(0);
    pool.Run(count, [&](size_t i) {
      if (i % 7 == 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
      runs_of[i].fetch_add(1);
    });
    for (size_t i = 0; i < runs_of.size(); ++i) {
      ASSERT_EQ(runs_of[i].load(), i < count ? 1 : 0) << "run " << run << ", task " << i;
    }
    if (run % 50 == 49) std::this_thread::sleep_for(std::chrono::milliseconds(3));
  }
}

// Tasks handed in piece by piece are taken by the workers as they arrive, also by workers that fell
// asleep waiting for them, and End leaves none undone.
TEST(RasterPoolThreadTest, TasksHandedInDuringARunAreTakenAsTheyArrive) {
  constexpr size_t kTasks = 120;
  std::vector<std::atomic<int>> runs_of(kTasks);
  std::atomic<size_t> done{0};
  const std::function<void(size_t)> task = [&](size_t i) {
    runs_of[i].fetch_add(1);
    done.fetch_add(1);
  };
  RasterPool pool(3);
  pool.Begin(task);
  for (size_t published = 4; published <= kTasks; published += 4) {
    pool.Publish(published);
    if (published % 40 == 0) {
      // Longer than the workers watch: they sleep until the next tasks come. What is published
      // is done without the caller's help.
      const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (done.load() < published && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      ASSERT_EQ(done.load(), published);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  pool.End();
  for (size_t i = 0; i < kTasks; ++i) EXPECT_EQ(runs_of[i].load(), 1) << "task " << i;
  pool.Run(3, task);
  EXPECT_EQ(done.load(), kTasks + 3);
}

TEST(RasterPoolThreadTest, APoolEndsWhileItsWorkersWatchOrSleep) {
  for (int i = 0; i < 20; ++i) {
    RasterPool pool(3);
    std::atomic<int> done{0};
    pool.Run(8, [&](size_t) { done.fetch_add(1); });
    if (i % 4 == 3) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(done.load(), 8);
  }
}

}  // namespace
}  // namespace wz
