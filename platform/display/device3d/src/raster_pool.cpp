#include "raster_pool.h"

namespace wz {

RasterPool::RasterPool(uint32_t workers) {
  threads_.reserve(workers);
  for (uint32_t i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

RasterPool::~RasterPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void RasterPool::Run(size_t count, const std::function<void(size_t)>& task) {
  if (threads_.empty() || count <= 1) {
    for (size_t i = 0; i < count; ++i) task(i);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    task_ = &task;
    count_ = count;
    next_.store(0, std::memory_order_relaxed);
    open_ = true;
    ++generation_;
  }
  wake_.notify_all();
  TakeTasks(task, count);
  // Every task is taken; wait for the workers still running one, and close the run to the rest.
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [this] { return active_ == 0; });
  open_ = false;
  task_ = nullptr;
}

void RasterPool::TakeTasks(const std::function<void(size_t)>& task, size_t count) {
  for (size_t i = next_.fetch_add(1, std::memory_order_relaxed); i < count;
       i = next_.fetch_add(1, std::memory_order_relaxed)) {
    task(i);
  }
}

void RasterPool::Work() {
  uint64_t seen = 0;
  for (;;) {
    const std::function<void(size_t)>* task = nullptr;
    size_t count = 0;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || (open_ && generation_ != seen); });
      if (stopping_) return;
      seen = generation_;
      task = task_;
      count = count_;
      ++active_;
    }
    TakeTasks(*task, count);
    std::lock_guard<std::mutex> lock(mutex_);
    if (--active_ == 0) finished_.notify_one();
  }
}

}  // namespace wz
