#include "raster_pool.h"

#include <chrono>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wz {

namespace {

// How long a thread watches for the next run before it sleeps: longer than the gaps between the
// runs of one scene and than queueing a scene's draws, far shorter than the time between frames.
constexpr auto kWatch = std::chrono::microseconds(500);

void Pause() {
#if defined(__SSE2__)
  _mm_pause();
#endif
}

}  // namespace

RasterPool::RasterPool(uint32_t workers) {
  threads_.reserve(workers);
  for (uint32_t i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

RasterPool::~RasterPool() {
  stopping_.store(true, std::memory_order_release);
  // A new run number wakes every sleeping worker, which then sees that the pool is stopping.
  state_.fetch_add(uint64_t{1} << 32, std::memory_order_acq_rel);
  state_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void RasterPool::AwaitChange(uint64_t state) const {
  const auto until = std::chrono::steady_clock::now() + kWatch;
  for (int checks = 0; state_.load(std::memory_order_acquire) == state; ++checks) {
    Pause();
    if ((checks & 63) == 63 && std::chrono::steady_clock::now() > until) {
      state_.wait(state, std::memory_order_acquire);
      return;
    }
  }
}

void RasterPool::Wake() {
  state_.fetch_add(uint64_t{1} << 32, std::memory_order_acq_rel);
  state_.notify_all();
}

void RasterPool::Run(size_t count, const std::function<void(size_t)>& task) {
  if (threads_.empty() || count <= 1) {
    for (size_t i = 0; i < count; ++i) task(i);
    return;
  }
  task_ = &task;
  count_ = count;
  next_.store(0, std::memory_order_relaxed);
  // Between runs the state is closed with nobody inside: only the caller changes it now.
  const uint64_t run = RunNumber(state_.load(std::memory_order_relaxed)) + 1u;
  state_.store((run << 32) | kOpen, std::memory_order_release);
  state_.notify_all();
  TakeTasks(task, count);
  // Every task is taken: close the run to latecomers and wait for the workers still inside.
  uint64_t state = state_.fetch_and(~kOpen, std::memory_order_acq_rel) & ~kOpen;
  while ((state & kInsideMask) != 0) {
    AwaitChange(state);
    state = state_.load(std::memory_order_acquire);
  }
  task_ = nullptr;
}

void RasterPool::TakeTasks(const std::function<void(size_t)>& task, size_t count) {
  for (size_t i = next_.fetch_add(1, std::memory_order_relaxed); i < count;
       i = next_.fetch_add(1, std::memory_order_relaxed)) {
    task(i);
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
    TakeTasks(*task_, count_);
    const uint64_t left = state_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    // The caller waits only after closing the run: wake it when the last worker leaves.
    if ((left & kInsideMask) == 0 && (left & kOpen) == 0) state_.notify_all();
  }
}

}  // namespace wz
