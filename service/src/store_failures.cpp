#include "store_failures.h"

#include <cstdio>

namespace wz::service {
namespace {

bool IsPowerOfTen(uint64_t n) {
  while (n >= 10 && n % 10 == 0) n /= 10;
  return n == 1;
}

}  // namespace

StoreFailures::StoreFailures(Sink sink) : sink_(std::move(sink)) {
  if (!sink_) {
    sink_ = [](const std::string& line) {
      std::fprintf(stderr, "%s\n", line.c_str());
      std::fflush(stderr);
    };
  }
}

void StoreFailures::Refused(std::string_view what, std::string_view detail,
                            std::string_view reason) {
  ++total_;
  std::string cause = std::string(what) + ": " + std::string(reason);
  const uint64_t count = ++counts_[cause];
  if (!IsPowerOfTen(count)) return;
  std::string line = "gameservice: not stored, " + std::string(what) + " (" + std::string(detail) +
                     "): " + std::string(reason);
  if (count > 1) line += " [" + std::to_string(count) + " times so far]";
  sink_(line);
}

}  // namespace wz::service
