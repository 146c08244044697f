#include "net/report_log.h"

#include <filesystem>
#include <system_error>

namespace wz::service {

Status ReportLog::Open(const std::string& path, uint64_t max_bytes) {
  path_ = path;
  max_bytes_ = max_bytes;
  file_.open(path, std::ios::app | std::ios::binary);
  if (!file_) return Status::Failure("cannot open report log " + path);
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(path, ec);
  size_ = ec ? 0 : size;
  return Status::Success();
}

bool ReportLog::Rotate() {
  file_.close();
  std::error_code ec;
  std::filesystem::rename(path_, path_ + ".1", ec);
  file_.open(path_, std::ios::trunc | std::ios::binary);
  size_ = 0;
  return !ec && static_cast<bool>(file_);
}

bool ReportLog::Append(std::string_view line) {
  // A line is never split: one longer than the cap is cut to it.
  const uint64_t room = max_bytes_ > 0 ? max_bytes_ - 1 : 0;
  if (line.size() > room) line = line.substr(0, room);
  const uint64_t bytes = line.size() + 1;
  if (size_ + bytes > max_bytes_ && size_ > 0 && !Rotate()) return false;
  file_ << line << '\n';
  file_.flush();
  size_ += bytes;
  return static_cast<bool>(file_);
}

}  // namespace wz::service
