#include "net/web_server.h"

#include <memory>

#include "net/peer_address.h"
#include "net/tcp_listen.h"
#include "web_pages.h"

namespace wz::service {
namespace {

class WebSession : public std::enable_shared_from_this<WebSession> {
 public:
  // Counts itself among the sessions open until it is gone.
  using Release = std::shared_ptr<void>;
  WebSession(asio::io_context& io, asio::ip::tcp::socket socket, const std::filesystem::path& root,
             Release release)
      : socket_(std::move(socket)),
        deadline_(io),
        root_(root),
        head_(kMaxWebRequestHeadBytes),
        release_(std::move(release)) {}

  void Start() {
    auto self = shared_from_this();
    deadline_.expires_after(WebServer::kRequestDeadline);
    deadline_.async_wait([self](const asio::error_code& ec) {
      if (!ec) self->Close();
    });
    asio::async_read_until(socket_, head_, "\r\n\r\n", [self](const asio::error_code& ec, size_t n) {
      if (ec) {
        self->Close();
        return;
      }
      const std::string head(asio::buffers_begin(self->head_.data()),
                             asio::buffers_begin(self->head_.data()) + static_cast<std::ptrdiff_t>(n));
      self->answer_ = AnswerWebRequest(head, self->root_);
      asio::async_write(self->socket_, asio::buffer(self->answer_),
                        [self](const asio::error_code&, size_t) { self->Close(); });
    });
  }

 private:
  void Close() {
    asio::error_code ignored;
    deadline_.cancel();
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
  }

  asio::ip::tcp::socket socket_;
  asio::steady_timer deadline_;
  const std::filesystem::path& root_;
  asio::streambuf head_;
  std::string answer_;
  Release release_;
};

}  // namespace

Status WebServer::Listen(const asio::ip::tcp::endpoint& endpoint) {
  return ListenTcp(acceptor_, endpoint, "web");
}

uint16_t WebServer::Port() const {
  asio::error_code ec;
  return acceptor_.local_endpoint(ec).port();
}

void WebServer::Accept(asio::ip::tcp::socket socket) {
  asio::error_code ec;
  const asio::ip::tcp::endpoint peer = socket.remote_endpoint(ec);
  if (ec || sessions_->open >= kMaxSessions) return;
  std::string address = PeerAddressKey(peer.address());
  if (!sessions_->quota.Open(address)) return;
  ++sessions_->open;
  WebSession::Release release(nullptr, [sessions = sessions_, address](void*) {
    --sessions->open;
    sessions->quota.Closed(address, false);
  });
  std::make_shared<WebSession>(io_, std::move(socket), root_, std::move(release))->Start();
}

}  // namespace wz::service
