#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "slow_work.h"

namespace wz::service {

struct HashPoolLimits {
  size_t threads = 1;
  // One sender's work runs on at most this many threads at once, and at most this much of it is
  // taken, running or waiting; beyond that, or beyond the whole queue, work is refused.
  size_t running_per_sender = 2;
  size_t taken_per_sender = 32;
  size_t waiting = 8192;
  // The threads yield to the loop that answers players: on a busy machine a hash waits, a relay
  // does not.
  int niceness = 10;
};

// A few threads that run slow work, taking senders in turn, and post what is done back to the
// loop through `post`.
class HashPool final : public SlowWork {
 public:
  using Post = std::function<void(std::function<void()>)>;
  HashPool(HashPoolLimits limits, Post post);
  ~HashPool() override;
  HashPool(const HashPool&) = delete;
  HashPool& operator=(const HashPool&) = delete;

  bool Submit(const std::string& sender, std::function<void()> work,
              std::function<void()> done) override;

  // Work taken and not yet finished, waiting or running.
  size_t Pending() const;

 private:
  struct Job {
    std::function<void()> work;
    std::function<void()> done;
  };
  struct Sender {
    std::deque<Job> waiting;
    size_t running = 0;
    bool in_turn = false;  // listed in turns_
  };

  void Serve();
  // Lists the sender for a turn when it has work waiting and room to run it.
  void OfferTurn(const std::string& name, Sender& sender);

  HashPoolLimits limits_;
  Post post_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::map<std::string, Sender, std::less<>> senders_;
  std::deque<std::string> turns_;  // senders with work they may start, in turn
  size_t waiting_ = 0;
  size_t running_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace wz::service
