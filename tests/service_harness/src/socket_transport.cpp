#include "service_harness/socket_transport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace wz {

SocketTransport::~SocketTransport() { Close(); }

void SocketTransport::Connect(const std::string& host, uint16_t port) {
  Close();
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) return;
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  sockaddr_in local{};
  local.sin_family = AF_INET;
  if (!local_address_.empty() &&
      (inet_pton(AF_INET, local_address_.c_str(), &local.sin_addr) != 1 ||
       ::bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0)) {
    ::close(fd);
    return;
  }
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return;
  }
  const int on = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  fd_ = fd;
  if (Listener() != nullptr) Listener()->OnConnected();
}

bool SocketTransport::Send(std::span<const uint8_t> bytes) {
  if (fd_ < 0) return false;
  size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

void SocketTransport::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool SocketTransport::Pump(int timeout_ms) {
  if (fd_ < 0) return false;
  pollfd waiting{fd_, POLLIN, 0};
  if (::poll(&waiting, 1, timeout_ms) <= 0) return true;
  uint8_t buffer[16384];
  while (true) {
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n > 0) {
      if (Listener() != nullptr) Listener()->OnBytes(std::span(buffer, static_cast<size_t>(n)));
      continue;
    }
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return true;
    Close();
    if (Listener() != nullptr) Listener()->OnDisconnected();
    return false;
  }
}

}  // namespace wz
