#include "unix_socket.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace wz {

sockaddr_un AddressOf(const std::filesystem::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.native().size());
  return address;
}

bool PeerIsSameUser(int fd) {
  ucred credentials{};
  socklen_t length = sizeof(credentials);
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
         credentials.uid == ::geteuid();
}

ConnectAttempt ConnectWithoutWaiting(const std::filesystem::path& path, int* fd) {
  const int socket_fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  // Out of descriptors proves nothing about the window.
  if (socket_fd < 0) return ConnectAttempt::kBusy;
  const sockaddr_un address = AddressOf(path);
  if (::connect(socket_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
    *fd = socket_fd;
    return ConnectAttempt::kConnected;
  }
  const int reason = errno;
  ::close(socket_fd);
  // A listener whose backlog is full refuses with EAGAIN: the window is there, only busy.
  return (reason == EAGAIN || reason == EINTR) ? ConnectAttempt::kBusy : ConnectAttempt::kNoWindow;
}

}  // namespace wz
