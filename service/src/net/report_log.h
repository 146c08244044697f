#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/base/result.h"

namespace wz::service {

// The abuse-report log with a size cap: a line that would take the file past the cap first moves
// the file to PATH.1 (replacing the one before) and starts a new one, so the two files together
// never hold more than twice the cap.
class ReportLog {
 public:
  Status Open(const std::string& path, uint64_t max_bytes);
  // Appends one line (its line feed is added); false when the file cannot be written.
  bool Append(std::string_view line);

 private:
  bool Rotate();

  std::string path_;
  uint64_t max_bytes_ = 0;
  uint64_t size_ = 0;
  std::ofstream file_;
};

}  // namespace wz::service
