#pragma once

#include <cstdint>

namespace wz::tools {

// The kit's one source of randomness: every generator takes it explicitly, so the same seed writes
// the same install. Each asset forks its own stream, so adding an asset leaves the others as they
// were.
class KitRandom {
 public:
  explicit KitRandom(uint64_t seed) : state_(seed ^ 0x9E3779B97F4A7C15ull) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  double Range(double low, double high) { return low + (high - low) * Unit(); }
  // Uniform in [0, count).
  int32_t Below(int32_t count) {
    return count <= 0 ? 0 : static_cast<int32_t>(Next() % static_cast<uint64_t>(count));
  }
  // An independent stream for one asset; it does not advance this one.
  KitRandom Fork(uint64_t salt) const {
    KitRandom mixer(state_ ^ (salt * 0xD6E8FEB86659FD93ull));
    return KitRandom(mixer.Next());
  }

 private:
  uint64_t state_;
};

}  // namespace wz::tools
