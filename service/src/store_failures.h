#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace wz::service {

// Says on the operator's console what the store refused to keep. A full disk or a read-only folder
// refuses every write after the first, so each cause (what was not stored, and why) is said when
// it first happens and again as its count reaches 10, 100, 1000 ..., never once per packet.
class StoreFailures {
 public:
  using Sink = std::function<void(const std::string& line)>;
  // The lines go to stderr unless a sink is given.
  explicit StoreFailures(Sink sink = {});

  // `what` names the kind of record (a hole score, a settlement ...), `detail` the one not stored,
  // `reason` the store's own words.
  void Refused(std::string_view what, std::string_view detail, std::string_view reason);
  uint64_t Count() const { return total_; }

 private:
  Sink sink_;
  std::map<std::string, uint64_t, std::less<>> counts_;
  uint64_t total_ = 0;
};

}  // namespace wz::service
