#pragma once
// Waiting in a test for what another process or thread does: the condition is looked at again
// until it holds, or until a limit that only a fault reaches. The wait ends as soon as the
// condition holds, so the limit costs nothing and is set far beyond what a loaded machine four
// times slower than a developer's needs: no verdict depends on the machine's speed.
#include <chrono>
#include <thread>

namespace wz::test {

// How long a test waits for another process or thread before it calls the wait a fault: minutes
// of a slow, shared machine, yet within a test case's CTest time-out.
inline constexpr std::chrono::seconds kEventLimit{60};

// True once `done()` holds; false when it still does not once `limit` has passed.
template <typename Done>
bool WaitUntil(Done done, std::chrono::milliseconds limit = kEventLimit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return done();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace wz::test
