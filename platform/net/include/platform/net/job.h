#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/result.h"

namespace wz {

enum class JobState : uint8_t { kRunning, kDone, kFailed, kCancelled };

// What kind of failure ended a job, so that a window can say it in words a user reads; the
// job's Error() keeps the particulars.
enum class JobFailure : uint8_t {
  kNone,
  kCancelled,
  kNoServer,        // the server's name is unknown or nobody answers at its address
  kNotFound,        // the server has no such file (404 or 410)
  kServerError,     // any other error answer of the server
  kRefusedAddress,  // an address, or a redirect, to anything but http or https
  kStalled,         // the transfer stopped, broke off or crept along too slowly
  kTooLarge,        // beyond the size any install or package reaches
  kCannotWrite,     // the disk refused a file or a folder
  kDamaged,         // the archive cannot be read or its data do not match their checks
  kRefusedArchive,  // the archive holds what must never be unpacked
  kOther,
};

struct JobProgress {
  uint64_t done = 0;
  uint64_t total = 0;  // 0 while unknown
};

// A piece of work that runs a little at every Poll and never blocks, so a program's one thread
// drives it from a timer and stays free for clicks and calls in between.
class Job {
 public:
  virtual ~Job() = default;
  // Does what can be done now and returns the state; once it is not kRunning it stays so.
  virtual JobState Poll() = 0;
  virtual JobProgress Progress() const = 0;
  // Why the job failed, for the user; empty otherwise.
  virtual const std::string& Error() const = 0;
  // A download that failed because the server has no such file (it answered 404 or 410), which
  // a caller may expect rather than report.
  bool NotFound() const { return Failure() == JobFailure::kNotFound; }
  // The kind of the failure; kNone while the job runs or once it is done.
  virtual JobFailure Failure() const = 0;
  // Stops the job and removes what it left half made; its state becomes kCancelled.
  virtual void Cancel() = 0;
};

// Fetches a URL into a file: the body goes to `target` + ".part" and is renamed to `target` only
// when it is whole.
class Downloader {
 public:
  virtual ~Downloader() = default;
  virtual std::unique_ptr<Job> Download(const std::string& url,
                                        const std::filesystem::path& target) = 0;
};

// Unpacks an archive over a folder; the entry named `write_last` (without regard to case) is
// put in place after every other.
class Unpacker {
 public:
  virtual ~Unpacker() = default;
  virtual std::unique_ptr<Job> Unpack(const std::filesystem::path& archive,
                                      const std::filesystem::path& folder,
                                      const std::string& write_last) = 0;
};

// Starts a program without a shell, with its own working directory; does not wait for it.
class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  virtual Status Start(const std::filesystem::path& program, const std::vector<std::string>& args,
                       const std::filesystem::path& working_dir) = 0;
};

}  // namespace wz
