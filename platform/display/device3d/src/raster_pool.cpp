#include "raster_pool.h"

#include <chrono>

namespace wz {

namespace {

// How long a thread watches for the next run, or for the next task of a run that is handed in
// piece by piece, before it sleeps: longer than the gaps between the runs of one scene and
// between the draws of a scene, far shorter than the time between frames.
constexpr auto kWatch = std::chrono::microseconds(500);

}  // namespace

RasterPool::RasterPool(uint32_t workers) {
  threads_.reserve(workers);
  for (uint32_t i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

RasterPool::~RasterPool() {
  // Workers still waiting for tasks of a run that was begun and never ended take what is there.
  more_.store(false, std::memory_order_release);
  publications_.fetch_add(1, std::memory_order_acq_rel);
  publications_.notify_all();
  stopping_.store(true, std::memory_order_release);
  // A new run number wakes every sleeping worker, which then sees that the pool is stopping.
  state_.fetch_add(uint64_t{1} << 32, std::memory_order_acq_rel);
  state_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void RasterPool::AwaitChange(uint64_t state) const {
  const auto until = std::chrono::steady_clock::now() + kWatch;
  Backoff backoff;
  for (int checks = 0; state_.load(std::memory_order_acquire) == state; ++checks) {
    backoff.Wait();
    if ((checks & 63) == 63 && std::chrono::steady_clock::now() > until) {
      state_.wait(state, std::memory_order_acquire);
      return;
    }
  }
}

void RasterPool::Open(const std::function<void(size_t)>& task, size_t count, bool more) {
  task_ = &task;
  count_.store(count, std::memory_order_relaxed);
  more_.store(more, std::memory_order_relaxed);
  next_.store(0, std::memory_order_relaxed);
  // Between runs the state is closed with nobody inside: only the caller changes it now.
  const uint64_t run = RunNumber(state_.load(std::memory_order_relaxed)) + 1u;
  state_.store((run << 32) | kOpen, std::memory_order_release);
  state_.notify_all();
}

void RasterPool::Close() {
  // Every task is taken: close the run to latecomers and wait for the workers still inside.
  uint64_t state = state_.fetch_and(~kOpen, std::memory_order_acq_rel) & ~kOpen;
  while ((state & kInsideMask) != 0) {
    AwaitChange(state);
    state = state_.load(std::memory_order_acquire);
  }
  task_ = nullptr;
}

void RasterPool::Run(size_t count, const std::function<void(size_t)>& task) {
  if (threads_.empty() || count <= 1) {
    for (size_t i = 0; i < count; ++i) task(i);
    return;
  }
  Open(task, count, /*more=*/false);
  TakeTasks(task, /*worker=*/false);
  Close();
}

void RasterPool::Begin(const std::function<void(size_t)>& task) { Open(task, 0, /*more=*/true); }

void RasterPool::Publish(size_t count) {
  count_.store(count, std::memory_order_release);
  publications_.fetch_add(1, std::memory_order_acq_rel);
  publications_.notify_all();
}

void RasterPool::End() {
  more_.store(false, std::memory_order_release);
  publications_.fetch_add(1, std::memory_order_acq_rel);
  publications_.notify_all();
  TakeTasks(*task_, /*worker=*/false);
  Close();
}

void RasterPool::TakeTasks(const std::function<void(size_t)>& task, bool worker) {
  auto idle_since = std::chrono::steady_clock::now();
  int idle_checks = 0;
  Backoff backoff;
  size_t next = next_.load(std::memory_order_relaxed);
  for (;;) {
    const uint32_t publications = publications_.load(std::memory_order_acquire);
    if (next < count_.load(std::memory_order_acquire)) {
      if (next_.compare_exchange_weak(next, next + 1, std::memory_order_acq_rel)) {
        task(next);
        next = next_.load(std::memory_order_relaxed);
        idle_checks = 0;
        backoff = Backoff();
      }
      continue;
    }
    // The count is published before `more_` is cleared: once no more can come, a last look at
    // the count sees every task.
    if (!more_.load(std::memory_order_acquire)) {
      if (next_.load(std::memory_order_acquire) >= count_.load(std::memory_order_acquire)) return;
      next = next_.load(std::memory_order_relaxed);
      continue;
    }
    // Waiting for the caller to hand in more: watching for a while, then asleep until it does.
    backoff.Wait();
    if (worker && (idle_checks++ & 63) == 0) {
      const auto now = std::chrono::steady_clock::now();
      if (idle_checks == 1) {
        idle_since = now;
      } else if (now - idle_since > kWatch) {
        publications_.wait(publications, std::memory_order_acquire);
        idle_checks = 0;
        backoff = Backoff();
      }
    }
    next = next_.load(std::memory_order_relaxed);
  }
}

void RasterPool::Work() {
  uint32_t joined = 0;
  for (;;) {
    uint64_t state = state_.load(std::memory_order_acquire);
    if (stopping_.load(std::memory_order_acquire)) return;
    if ((state & kOpen) == 0 || RunNumber(state) == joined) {
      AwaitChange(state);
      continue;
    }
    if (!state_.compare_exchange_weak(state, state + 1, std::memory_order_acq_rel)) continue;
    joined = RunNumber(state);
    TakeTasks(*task_, /*worker=*/true);
    const uint64_t left = state_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    // The caller waits only after closing the run: wake it when the last worker leaves.
    if ((left & kInsideMask) == 0 && (left & kOpen) == 0) state_.notify_all();
  }
}

}  // namespace wz
