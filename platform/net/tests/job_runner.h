#pragma once

#include <chrono>
#include <thread>

#include "platform/net/job.h"
#include "test_support/wait_until.h"

namespace wz::test {

// Polls a job until it ends, as a program's timer would; gives up (and cancels) after `limit`.
inline JobState RunToEnd(Job& job, std::chrono::milliseconds limit = kEventLimit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (job.Poll() == JobState::kRunning) {
    if (std::chrono::steady_clock::now() > end) {
      job.Cancel();
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return job.Poll();
}

}  // namespace wz::test
