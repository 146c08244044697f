#include "platform/base/stage_marks.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <utility>

namespace wz {

StageMarks::StageMarks(int fd, std::string_view program)
    : fd_(fd), prefix_(std::string(program) + " " + std::to_string(::getpid()) + " ") {}

StageMarks StageMarks::FromEnvironment(std::string_view program) {
  const char* file = std::getenv(kVariable);
  if (file == nullptr || *file == '\0') return {};
  return ToFile(file, program);
}

StageMarks StageMarks::ToFile(const std::filesystem::path& file, std::string_view program) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return {};
  return StageMarks(fd, program);
}

StageMarks::~StageMarks() {
  if (fd_ >= 0) ::close(fd_);
}

StageMarks::StageMarks(StageMarks&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), prefix_(std::move(other.prefix_)) {}

StageMarks& StageMarks::operator=(StageMarks&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    prefix_ = std::move(other.prefix_);
  }
  return *this;
}

int64_t StageMarks::NowMicroseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t{now.tv_sec} * 1'000'000 + now.tv_nsec / 1'000;
}

void StageMarks::Mark(std::string_view stage) const {
  if (fd_ < 0) return;
  std::string line = std::to_string(NowMicroseconds()) + " " + prefix_;
  line.append(stage);
  line.push_back('\n');
  // A short write to a file opened for appending goes in whole; a failed one is lost, as a
  // measurement may be.
  [[maybe_unused]] const ssize_t written = ::write(fd_, line.data(), line.size());
}

}  // namespace wz
