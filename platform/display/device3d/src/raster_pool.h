#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace wz {

// A fixed set of worker threads that run numbered tasks together with the calling thread. The
// workers sleep while there is nothing to do; a run never waits for a worker that has not woken
// up in time to help, so a busy machine costs no more than doing the work on the caller alone.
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

 private:
  void Work();
  void TakeTasks(const std::function<void(size_t)>& task, size_t count);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  const std::function<void(size_t)>* task_ = nullptr;
  size_t count_ = 0;
  std::atomic<size_t> next_{0};
  uint64_t generation_ = 0;
  bool open_ = false;     // workers may still join the current run
  uint32_t active_ = 0;   // workers inside the current run
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace wz
