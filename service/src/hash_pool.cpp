#include "hash_pool.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace wz::service {

HashPool::HashPool(HashPoolLimits limits, Post post) : limits_(limits), post_(std::move(post)) {
  limits_.threads = std::max<size_t>(limits_.threads, 1);
  limits_.running_per_sender = std::max<size_t>(limits_.running_per_sender, 1);
  for (size_t i = 0; i < limits_.threads; ++i) threads_.emplace_back([this] { Serve(); });
}

HashPool::~HashPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

bool HashPool::Submit(const std::string& sender, std::function<void()> work,
                      std::function<void()> done) {
  {
    std::lock_guard lock(mutex_);
    if (waiting_ >= limits_.waiting) return false;
    Sender& queue = senders_[sender];
    if (queue.waiting.size() + queue.running >= limits_.taken_per_sender) {
      if (queue.waiting.empty() && queue.running == 0) senders_.erase(sender);
      return false;
    }
    queue.waiting.push_back({std::move(work), std::move(done)});
    ++waiting_;
    OfferTurn(sender, queue);
  }
  wake_.notify_one();
  return true;
}

size_t HashPool::Pending() const {
  std::lock_guard lock(mutex_);
  return waiting_ + running_;
}

void HashPool::OfferTurn(const std::string& name, Sender& sender) {
  if (!sender.in_turn && !sender.waiting.empty() && sender.running < limits_.running_per_sender) {
    sender.in_turn = true;
    turns_.push_back(name);
  }
}

void HashPool::Serve() {
  // Raising a thread's own niceness needs no privilege; where it fails the thread runs as it is.
  setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), limits_.niceness);
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !turns_.empty(); });
    if (stopping_) return;
    const std::string name = std::move(turns_.front());
    turns_.pop_front();
    Sender& sender = senders_.at(name);
    sender.in_turn = false;
    Job job = std::move(sender.waiting.front());
    sender.waiting.pop_front();
    --waiting_;
    ++sender.running;
    ++running_;
    // The sender goes to the back of the line for its next piece of work.
    OfferTurn(name, sender);
    if (!turns_.empty()) wake_.notify_one();

    lock.unlock();
    job.work();
    lock.lock();

    --running_;
    Sender& finished = senders_.at(name);
    --finished.running;
    OfferTurn(name, finished);
    if (finished.waiting.empty() && finished.running == 0) senders_.erase(name);
    if (!turns_.empty()) wake_.notify_one();
    lock.unlock();
    post_(std::move(job.done));
    job = {};
    lock.lock();
  }
}

}  // namespace wz::service
