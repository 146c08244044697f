#pragma once

#include <functional>
#include <string>

namespace wz::service {

// Work that can take milliseconds (a password hash), kept off the loop that answers players. Work
// is queued per sender (an address), so that one sender's flood waits behind itself only.
class SlowWork {
 public:
  virtual ~SlowWork() = default;
  // Runs `work` somewhere and afterwards `done` on the caller's loop. False, running neither, when
  // the sender has as much waiting as it may, or the queue is full.
  virtual bool Submit(const std::string& sender, std::function<void()> work,
                      std::function<void()> done) = 0;
};

// Runs the work at once on the caller's thread: for the core under tests, where answers come in
// the order the requests went in.
class InlineWork final : public SlowWork {
 public:
  bool Submit(const std::string&, std::function<void()> work,
              std::function<void()> done) override {
    work();
    done();
    return true;
  }
};

}  // namespace wz::service
