#pragma once

#include <cstdint>

namespace wz {

// The largest 15-bit random number; the game's formulas scale a draw by it.
inline constexpr double kRand15Max = 32767.0;

// A source of 15-bit random numbers (0..kRand15Max). The game's formulas assume exactly this range.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void SeedRand(uint32_t seed) = 0;
  virtual int Rand15() = 0;
};

// The classic linear congruential generator: s = s * 214013 + 2531011, result (s >> 16) & 0x7FFF.
class Rand15Generator final : public RandomSource {
 public:
  explicit Rand15Generator(uint32_t seed = 1) : state_(seed) {}
  void SeedRand(uint32_t seed) override { state_ = seed; }
  int Rand15() override {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
  }

 private:
  uint32_t state_;
};

}  // namespace wz
