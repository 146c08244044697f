#include "platform/winlink/window_endpoint.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "unix_socket.h"
#include "window_lock.h"

namespace wz {

namespace {

// First byte of every packet on a link connection.
constexpr uint8_t kPacketAck = 3;
constexpr uint64_t kListenerId = 0;

void SetSendTimeout(int fd, uint32_t ms) {
  timeval tv{};
  tv.tv_sec = ms / 1000;
  tv.tv_usec = static_cast<suseconds_t>((ms % 1000) * 1000);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof(tv));
}

// Connects to the window at `path`; -1 with the reason when it cannot.
int ConnectTo(const std::filesystem::path& path, uint32_t timeout_ms, SendResult* why) {
  const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    *why = SendResult::kNoWindow;
    return -1;
  }
  SetSendTimeout(fd, timeout_ms);
  const sockaddr_un address = AddressOf(path);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    *why = (errno == EAGAIN || errno == EINPROGRESS) ? SendResult::kTimedOut : SendResult::kNoWindow;
    ::close(fd);
    return -1;
  }
  if (!PeerIsSameUser(fd)) {
    *why = SendResult::kRefused;
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

Result<std::unique_ptr<WindowEndpoint>> WindowEndpoint::Create(const EndpointDirectory& directory,
                                                               const WindowName& name,
                                                               CreateResult* outcome) {
  auto fail = [&](CreateResult kind, std::string message) {
    if (outcome) *outcome = kind;
    return Result<std::unique_ptr<WindowEndpoint>>::Failure(std::move(message));
  };
  const auto path = directory.SocketPath(name);
  if (!path) return fail(CreateResult::kFailed, "unusable window name");

  // The lock decides which instance owns the name, even when two start at the same moment.
  const std::filesystem::path lock_path = WindowLockPath(*path);
  const int lock_fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lock_fd < 0) return fail(CreateResult::kFailed, "cannot open " + lock_path.string());
  if (!TakeWindowLock(lock_fd)) {
    ::close(lock_fd);
    return fail(CreateResult::kAlreadyRunning, "a window of that name exists");
  }

  ::unlink(path->c_str());  // a socket left behind by an instance that did not end cleanly
  const int listen_fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const sockaddr_un address = AddressOf(*path);
  if (listen_fd < 0 ||
      ::bind(listen_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(listen_fd, 64) != 0) {
    const std::string reason = std::strerror(errno);
    if (listen_fd >= 0) ::close(listen_fd);
    ::close(lock_fd);
    return fail(CreateResult::kFailed, "cannot listen at " + path->string() + ": " + reason);
  }
  const int epoll_fd = ::epoll_create1(EPOLL_CLOEXEC);
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.u64 = kListenerId;
  if (epoll_fd < 0 || ::epoll_ctl(epoll_fd, EPOLL_CTL_ADD, listen_fd, &event) != 0 ||
      !MarkWindowListening(lock_fd)) {
    if (epoll_fd >= 0) ::close(epoll_fd);
    ::close(listen_fd);
    ::unlink(path->c_str());
    ::close(lock_fd);
    return fail(CreateResult::kFailed, "cannot watch the window socket");
  }
  if (outcome) *outcome = CreateResult::kCreated;
  return Result<std::unique_ptr<WindowEndpoint>>(std::unique_ptr<WindowEndpoint>(
      new WindowEndpoint(EndpointDirectory(directory), lock_fd, listen_fd, epoll_fd)));
}

WindowEndpoint::WindowEndpoint(const EndpointDirectory& directory, int lock_fd, int listen_fd,
                               int epoll_fd)
    : directory_(directory), lock_fd_(lock_fd), listen_fd_(listen_fd), epoll_fd_(epoll_fd) {}

WindowEndpoint::~WindowEndpoint() {
  for (const auto& [id, fd] : incoming_) ::close(fd);
  for (const auto& [path, fd] : outgoing_) ::close(fd);
  sockaddr_un address{};
  socklen_t length = sizeof(address);
  if (::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    ::unlink(address.sun_path);
  }
  ::close(listen_fd_);
  ::close(epoll_fd_);
  ::close(lock_fd_);
}

void WindowEndpoint::DispatchPending() {
  epoll_event events[16];
  for (;;) {
    const int n = ::epoll_wait(epoll_fd_, events, 16, 0);
    if (n <= 0) return;
    for (int i = 0; i < n; ++i) {
      if (events[i].data.u64 == kListenerId) {
        AcceptAll();
      } else {
        ServeConnection(events[i].data.u64);
      }
    }
  }
}

void WindowEndpoint::AcceptAll() {
  for (;;) {
    const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    if (!PeerIsSameUser(fd)) {
      ::close(fd);
      continue;
    }
    const uint64_t id = next_id_++;
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.u64 = id;
    if (::epoll_ctl(epoll_fd_, EPOLL_CTL_ADD, fd, &event) != 0) {
      ::close(fd);
      continue;
    }
    incoming_[id] = fd;
  }
}

void WindowEndpoint::ServeConnection(uint64_t id) {
  const auto it = incoming_.find(id);
  if (it == incoming_.end()) return;  // closed while its event waited
  const int fd = it->second;
  const ssize_t size = ::recv(fd, nullptr, 0, MSG_PEEK | MSG_TRUNC | MSG_DONTWAIT);
  if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
  if (size <= 0 || static_cast<size_t>(size) > kMaxMessageBytes + 1) {
    CloseIncoming(id);
    return;
  }
  std::vector<uint8_t> packet(static_cast<size_t>(size));
  if (::recv(fd, packet.data(), packet.size(), MSG_DONTWAIT) != size) {
    CloseIncoming(id);
    return;
  }
  const uint8_t kind = packet[0];
  if (kind != static_cast<uint8_t>(LinkMessage::Kind::kCopyData) &&
      kind != static_cast<uint8_t>(LinkMessage::Kind::kClose)) {
    CloseIncoming(id);
    return;
  }
  LinkMessage message;
  message.kind = static_cast<LinkMessage::Kind>(kind);
  message.data.assign(packet.begin() + 1, packet.end());
  if (handler_) handler_(message);
  // The handler may have dispatched further messages, closing this connection meanwhile.
  const auto after = incoming_.find(id);
  if (after == incoming_.end()) return;
  const uint8_t ack = kPacketAck;
  if (::send(after->second, &ack, 1, MSG_NOSIGNAL | MSG_DONTWAIT) != 1) CloseIncoming(id);
}

void WindowEndpoint::CloseIncoming(uint64_t id) {
  const auto it = incoming_.find(id);
  if (it == incoming_.end()) return;
  ::epoll_ctl(epoll_fd_, EPOLL_CTL_DEL, it->second, nullptr);
  ::close(it->second);
  incoming_.erase(it);
}

void WindowEndpoint::CloseOutgoing(const std::string& path) {
  const auto it = outgoing_.find(path);
  if (it == outgoing_.end()) return;
  ::close(it->second);
  outgoing_.erase(it);
}

SendResult WindowEndpoint::SendCopyData(const WindowName& target, std::span<const uint8_t> data) {
  return Send(target, LinkMessage::Kind::kCopyData, data);
}

SendResult WindowEndpoint::SendClose(const WindowName& target) {
  return Send(target, LinkMessage::Kind::kClose, {});
}

SendResult WindowEndpoint::Send(const WindowName& target, LinkMessage::Kind kind,
                                std::span<const uint8_t> data) {
  if (data.size() > kMaxMessageBytes) return SendResult::kRefused;
  const auto path = directory_.SocketPath(target);
  if (!path) return SendResult::kNoWindow;
  const std::string key = path->string();

  // An idle connection is reused; one that is busy (a send further up this thread's stack waits
  // on it) is not, so every answer reaches the send it belongs to.
  for (int attempt = 0; attempt < 2; ++attempt) {
    int fd = -1;
    bool reused = false;
    if (const auto it = outgoing_.find(key); it != outgoing_.end()) {
      fd = it->second;
      outgoing_.erase(it);
      reused = true;
    } else {
      SendResult why = SendResult::kNoWindow;
      fd = ConnectTo(*path, reply_timeout_ms_, &why);
      if (fd < 0) return why;
    }
    const SendResult result = SendOn(fd, kind, data);
    if (result == SendResult::kDelivered) {
      if (!outgoing_.contains(key)) {
        outgoing_[key] = fd;
      } else {
        ::close(fd);
      }
      return result;
    }
    ::close(fd);
    // A kept connection may belong to an instance that has ended since; try a fresh one once.
    if (!(reused && result == SendResult::kNoWindow)) return result;
  }
  return SendResult::kNoWindow;
}

SendResult WindowEndpoint::SendOn(int fd, LinkMessage::Kind kind, std::span<const uint8_t> data) {
  std::vector<uint8_t> packet;
  packet.reserve(data.size() + 1);
  packet.push_back(static_cast<uint8_t>(kind));
  packet.insert(packet.end(), data.begin(), data.end());
  if (::send(fd, packet.data(), packet.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(packet.size())) {
    return (errno == EAGAIN || errno == EWOULDBLOCK) ? SendResult::kTimedOut : SendResult::kNoWindow;
  }
  const TimeStamp sent = clock_->TimeMs();
  for (;;) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {epoll_fd_, POLLIN, 0}};
    const int n = ::poll(fds, 2, 0);
    if (n < 0 && errno != EINTR) return SendResult::kNoWindow;
    if (n <= 0) {
      if (HasElapsed(clock_->TimeMs(), sent, reply_timeout_ms_)) return SendResult::kTimedOut;
      clock_->SleepMs(kAnswerWaitStepMs);
      continue;
    }
    if (fds[0].revents != 0) {
      uint8_t reply[16];
      const ssize_t got = ::recv(fd, reply, sizeof(reply), MSG_DONTWAIT);
      if (got > 0 && reply[0] == kPacketAck) return SendResult::kDelivered;
      if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      return SendResult::kNoWindow;  // closed without an answer: the window is gone
    }
    if (fds[1].revents != 0) DispatchPending();
  }
}

bool WindowExists(const EndpointDirectory& directory, const WindowName& name) {
  const auto path = directory.SocketPath(name);
  return path && WindowLockHeld(*path);
}

}  // namespace wz
