#include "platform/winlink/window_watch.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#include "unix_socket.h"

namespace wz {

namespace {

int OpenPidfd(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }

}  // namespace

std::unique_ptr<WindowWatch> WindowWatch::Open(const EndpointDirectory& directory,
                                               const WindowName& name) {
  const auto path = directory.SocketPath(name);
  if (!path) return nullptr;
  int fd = -1;
  switch (ConnectWithoutWaiting(*path, &fd)) {
    case ConnectAttempt::kNoWindow: return nullptr;
    case ConnectAttempt::kBusy:
      return std::unique_ptr<WindowWatch>(new WindowWatch(*path, -1, false));
    case ConnectAttempt::kConnected: break;
  }
  if (!PeerIsSameUser(fd)) {
    ::close(fd);
    return nullptr;
  }
  auto watch = std::unique_ptr<WindowWatch>(new WindowWatch(*path, fd, true));
  watch->WatchOwnerProcess();
  return watch;
}

WindowWatch::WindowWatch(std::filesystem::path socket_path, int connection_fd, bool connected)
    : socket_path_(std::move(socket_path)), connection_fd_(connection_fd), connected_(connected) {}

WindowWatch::~WindowWatch() {
  if (connection_fd_ >= 0) ::close(connection_fd_);
  if (owner_pidfd_ >= 0) ::close(owner_pidfd_);
}

bool WindowWatch::FinishConnecting() {
  int fd = -1;
  switch (ConnectWithoutWaiting(socket_path_, &fd)) {
    case ConnectAttempt::kNoWindow: return false;
    case ConnectAttempt::kBusy: return true;
    case ConnectAttempt::kConnected: break;
  }
  // Another user's program at this path is not the window this watch was opened on.
  if (!PeerIsSameUser(fd)) {
    ::close(fd);
    return false;
  }
  connection_fd_ = fd;
  connected_ = true;
  WatchOwnerProcess();
  return true;
}

void WindowWatch::WatchOwnerProcess() {
  ucred credentials{};
  socklen_t length = sizeof(credentials);
  if (::getsockopt(connection_fd_, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) return;
  owner_ = credentials.pid;
  owner_pidfd_ = OpenPidfd(credentials.pid);
  // The owner may have ended between the connection and the pidfd, and its process number may
  // even be another's by now; either way its end closed this connection, which Gone() sees.
  // Without pidfds (older kernels) the connection alone tells.
  if (owner_pidfd_ < 0 && errno == ESRCH) gone_ = true;
}

bool WindowWatch::Gone() {
  if (gone_) return true;
  if (!connected_) {
    gone_ = !FinishConnecting();
    if (!connected_) return gone_;
  }
  pollfd fds[2] = {{connection_fd_, POLLRDHUP, 0}, {owner_pidfd_, POLLIN, 0}};
  if (::poll(fds, 2, 0) <= 0) return false;
  const bool window_closed = (fds[0].revents & (POLLHUP | POLLRDHUP | POLLERR)) != 0;
  const bool owner_ended = (fds[1].revents & POLLIN) != 0;
  gone_ = window_closed || owner_ended;
  return gone_;
}

}  // namespace wz
