#include "client/core/settings/updater_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/base/files.h"

namespace wz::client {
namespace {

constexpr int kAttempts = 21;
constexpr uint32_t kPauseMs = 100;
constexpr std::string_view kNewUpdater = "Upgrade\\WZAutoUp";
constexpr std::string_view kUpdater = "WZAutoUp";

enum class Attempt { kCopied, kExists, kFailed };

// Creates the target exclusively, so a file that appears meanwhile is never overwritten.
Attempt CopyOnce(const std::filesystem::path& from, const std::filesystem::path& to) {
  const std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(from);
  if (!bytes) return Attempt::kFailed;
  const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0755);
  if (fd < 0) return errno == EEXIST ? Attempt::kExists : Attempt::kFailed;
  size_t written = 0;
  while (written < bytes->size()) {
    const ssize_t n = ::write(fd, bytes->data() + written, bytes->size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  const bool ok = written == bytes->size() && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok) {
    std::error_code ignored;
    std::filesystem::remove(to, ignored);
    return Attempt::kFailed;
  }
  return Attempt::kCopied;
}

}  // namespace

UpdaterCopyResult CopyNewUpdater(const InstallPaths& install, Clock& clock) {
  const std::optional<std::filesystem::path> from = install.Resolve(kNewUpdater);
  if (!from || !std::filesystem::is_regular_file(*from)) return UpdaterCopyResult::kNothingToCopy;
  if (install.Resolve(kUpdater)) return UpdaterCopyResult::kKeptExisting;
  const std::optional<std::filesystem::path> to = install.ResolveForWrite(kUpdater);
  if (!to) return UpdaterCopyResult::kFailed;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    clock.SleepMs(kPauseMs);
    const Attempt result = CopyOnce(*from, *to);
    if (result == Attempt::kExists) return UpdaterCopyResult::kKeptExisting;
    if (result == Attempt::kCopied) {
      std::error_code ignored;
      std::filesystem::remove(*from, ignored);
      return UpdaterCopyResult::kCopied;
    }
  }
  return UpdaterCopyResult::kFailed;
}

}  // namespace wz::client
