#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace wz {

// Time-stamped marks of a program's stages, for measuring how long a start takes. Each mark
// appends one line to a file:
//
//   <microseconds on the machine's monotonic clock> <program> <process ID> <stage>
//
// The monotonic clock is the same for every process of the machine, so the lines that several
// programs write to one file make one timeline. Marks that are off cost a test of a flag.
class StageMarks {
 public:
  // The environment variable that names the file; unset or empty, marks are off.
  static constexpr const char* kVariable = "WZ_STAGES";

  // Off.
  StageMarks() = default;
  // Marks into the file WZ_STAGES names, created when missing; off without one or when it cannot
  // be opened (a measurement never stops the program).
  static StageMarks FromEnvironment(std::string_view program);
  static StageMarks ToFile(const std::filesystem::path& file, std::string_view program);
  ~StageMarks();
  StageMarks(StageMarks&& other) noexcept;
  StageMarks& operator=(StageMarks&& other) noexcept;
  StageMarks(const StageMarks&) = delete;
  StageMarks& operator=(const StageMarks&) = delete;

  bool On() const { return fd_ >= 0; }
  // One line, written at once, so the lines of several programs never mix.
  void Mark(std::string_view stage) const;

  // The clock of the marks.
  static int64_t NowMicroseconds();

 private:
  StageMarks(int fd, std::string_view program);

  int fd_ = -1;
  std::string prefix_;  // "<program> <process ID> "
};

}  // namespace wz
