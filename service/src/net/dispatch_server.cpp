#include "net/dispatch_server.h"

#include <memory>
#include <vector>

#include "net/tcp_listen.h"
#include "protocol/frame/frame.h"
#include "protocol/lobby/login_records.h"

namespace wz::service {

Status DispatchServer::Listen(const asio::ip::tcp::endpoint& endpoint) {
  return ListenTcp(acceptor_, endpoint, "dispatch");
}

uint16_t DispatchServer::Port() const {
  asio::error_code ec;
  return acceptor_.local_endpoint(ec).port();
}

void DispatchServer::Accept(asio::ip::tcp::socket socket) {
  auto peer = std::make_shared<asio::ip::tcp::socket>(std::move(socket));
  auto frame = std::make_shared<std::vector<uint8_t>>(
      *EncodeFrame(EncodeDispatch({game_host_, game_port_})));
  asio::async_write(*peer, asio::buffer(*frame), [peer, frame](const asio::error_code&, size_t) {
    asio::error_code ignored;
    peer->shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    peer->close(ignored);
  });
}

}  // namespace wz::service
