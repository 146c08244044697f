#include "net/admin_socket.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "admin_commands.h"

namespace wz::service {
namespace {

constexpr size_t kMaxCommandBytes = 1024;

// A session of one admin client: reads lines, answers each.
class AdminSession : public std::enable_shared_from_this<AdminSession> {
 public:
  AdminSession(asio::local::stream_protocol::socket socket, ServiceCore& core)
      : socket_(std::move(socket)), core_(core), buffer_(kMaxCommandBytes) {}

  void Start() { ReadLine(); }

 private:
  void ReadLine() {
    auto self = shared_from_this();
    asio::async_read_until(socket_, buffer_, '\n', [self](const asio::error_code& ec, size_t n) {
      if (ec) return;  // closed, or a line longer than allowed: the session ends
      std::string line(asio::buffers_begin(self->buffer_.data()),
                       asio::buffers_begin(self->buffer_.data()) + static_cast<std::ptrdiff_t>(n));
      self->buffer_.consume(n);
      const Result<AdminCommand> parsed = ParseAdminCommand(line);
      self->answer_ = parsed ? RunAdminCommand(self->core_, *parsed) : "error: " + parsed.Error();
      self->answer_ += '\n';
      asio::async_write(self->socket_, asio::buffer(self->answer_),
                        [self](const asio::error_code& write_error, size_t) {
                          if (!write_error) self->ReadLine();
                        });
    });
  }

  asio::local::stream_protocol::socket socket_;
  ServiceCore& core_;
  asio::streambuf buffer_;
  std::string answer_;
};

bool PeerIsOwnUser(asio::local::stream_protocol::socket& socket) {
  ucred credentials{};
  socklen_t length = sizeof credentials;
  return getsockopt(socket.native_handle(), SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
         credentials.uid == getuid();
}

}  // namespace

AdminSocket::~AdminSocket() {
  if (!path_.empty()) ::unlink(path_.c_str());
}

Status AdminSocket::Open(const std::string& path) {
  struct stat existing {};
  if (::lstat(path.c_str(), &existing) == 0) {
    // A socket left by a service that is gone is replaced; anything else is not touched.
    asio::local::stream_protocol::socket probe(acceptor_.get_executor());
    asio::error_code ec;
    probe.connect(asio::local::stream_protocol::endpoint(path), ec);
    if (!S_ISSOCK(existing.st_mode) || !ec) {
      return Status::Failure("admin socket " + path + " is in use");
    }
    ::unlink(path.c_str());
  }
  asio::error_code ec;
  acceptor_.open(asio::local::stream_protocol(), ec);
  // The socket file is created with no access for others, before anyone could connect.
  const mode_t old_mask = ::umask(0077);
  if (!ec) acceptor_.bind(asio::local::stream_protocol::endpoint(path), ec);
  ::umask(old_mask);
  if (!ec) acceptor_.listen(asio::socket_base::max_listen_connections, ec);
  if (!ec && ::chmod(path.c_str(), 0600) != 0) ec = asio::error::access_denied;
  if (ec) return Status::Failure("admin socket " + path + ": " + ec.message());
  path_ = path;
  return Status::Success();
}

void AdminSocket::Accept(asio::local::stream_protocol::socket socket) {
  if (PeerIsOwnUser(socket)) std::make_shared<AdminSession>(std::move(socket), core_)->Start();
}

}  // namespace wz::service
