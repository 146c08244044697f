#include "window_lock.h"

#include <fcntl.h>
#include <unistd.h>

namespace wz {

namespace {

constexpr off_t kNameByte = 0;
constexpr off_t kListeningByte = 1;

struct flock ByteWriteLock(off_t byte) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = byte;
  lock.l_len = 1;
  return lock;
}

}  // namespace

std::filesystem::path WindowLockPath(const std::filesystem::path& socket_path) {
  std::filesystem::path lock_path = socket_path;
  lock_path += ".lock";
  return lock_path;
}

bool TakeWindowLock(int fd) {
  struct flock lock = ByteWriteLock(kNameByte);
  return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

bool MarkWindowListening(int fd) {
  struct flock lock = ByteWriteLock(kListeningByte);
  return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

bool WindowLockHeld(const std::filesystem::path& socket_path) {
  const int fd = ::open(WindowLockPath(socket_path).c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  struct flock lock = ByteWriteLock(kListeningByte);
  const bool held = ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
  ::close(fd);
  return held;
}

}  // namespace wz
