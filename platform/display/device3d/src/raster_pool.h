#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wz {

// Waiting for another thread without sleeping: a few breaths, then the core is offered to other
// threads at every turn, so that a waiter never holds up the thread it waits for when both share a
// core (a busy machine, or more threads than cores).
class Backoff {
 public:
  void Wait() {
    if (turns_ < kBreaths) {
      ++turns_;
#if defined(__SSE2__)
      _mm_pause();
#endif
    } else {
      std::this_thread::yield();
    }
  }

 private:
  static constexpr int kBreaths = 64;
  int turns_ = 0;
};

// A fixed set of worker threads that run numbered tasks together with the calling thread. A scene
// is drawn in a few runs that follow each other closely, so a worker that has finished a run
// watches for the next one for a short while before it sleeps; a run never waits for a worker that
// has not come in time to help, so a busy machine costs no more than doing the work on the caller
// alone.
class RasterPool {
 public:
  // `workers` threads besides the caller's.
  explicit RasterPool(uint32_t workers);
  ~RasterPool();
  RasterPool(const RasterPool&) = delete;
  RasterPool& operator=(const RasterPool&) = delete;

  // Runs task(0) .. task(count - 1), each once, on the workers and the calling thread, taking
  // them in order as threads come free; returns when every task has finished.
  void Run(size_t count, const std::function<void(size_t)>& task);

  // A run whose tasks are handed in while the caller goes on with other work: Begin opens it with
  // no tasks, Publish(count) makes tasks 0..count-1 available to the workers (count only grows),
  // and End takes what is left on the calling thread and returns when every task has finished.
  // Workers take the tasks in order.
  void Begin(const std::function<void(size_t)>& task);
  void Publish(size_t count);
  void End();

 private:
  // state_: the run's number in the high 32 bits, whether workers may still join it, and how many
  // workers are inside it. Joining, leaving and closing change it as one word, so no worker can
  // join a run after the caller has closed it.
  static constexpr uint64_t kOpen = uint64_t{1} << 31;
  static constexpr uint64_t kInsideMask = kOpen - 1;
  static uint32_t RunNumber(uint64_t state) { return static_cast<uint32_t>(state >> 32); }

  void Open(const std::function<void(size_t)>& task, size_t count, bool more);
  void Close();
  void Work();
  // Waits until the state is no longer `state`: watching it for a while, then asleep.
  void AwaitChange(uint64_t state) const;
  // Takes tasks until none is left and none can come.
  void TakeTasks(const std::function<void(size_t)>& task, bool worker);

  std::atomic<uint64_t> state_{0};
  // Set by the caller before it opens a run; read by the workers that join it.
  const std::function<void(size_t)>* task_ = nullptr;
  std::atomic<size_t> count_{0};
  std::atomic<bool> more_{false};  // the caller may still publish tasks
  std::atomic<uint32_t> publications_{0};  // changes whenever tasks are published or the last are in
  std::atomic<size_t> next_{0};
  std::atomic<bool> stopping_{false};
  std::vector<std::thread> threads_;
};

}  // namespace wz
