#pragma once

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <stdexcept>

#include "platform/base/rand15.h"

namespace wz::testing {

// A random source that hands out the draws a test scripts, in order. Running out of draws is a
// test failure (an exception), so a draw the code should not make is caught.
class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<int> draws) : draws_(draws) {}

  void Push(int draw) { draws_.push_back(draw); }
  size_t Remaining() const { return draws_.size(); }
  size_t Drawn() const { return drawn_; }

  void SeedRand(uint32_t) override {}
  int Rand15() override {
    if (draws_.empty()) throw std::logic_error("ScriptedRandom: unexpected draw");
    const int draw = draws_.front();
    draws_.pop_front();
    ++drawn_;
    return draw;
  }

 private:
  std::deque<int> draws_;
  size_t drawn_ = 0;
};

}  // namespace wz::testing
