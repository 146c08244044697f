#pragma once

#include <asio.hpp>

#include <string>

#include "net/accept_loop.h"
#include "platform/base/result.h"

namespace wz::service {

// The dispatch port: every connection gets one PKT_DISPATCH naming the game server and is then
// closed. Nothing is read from it.
class DispatchServer {
 public:
  DispatchServer(asio::io_context& io, std::string game_host, uint16_t game_port)
      : acceptor_(io), game_host_(std::move(game_host)), game_port_(game_port) {}

  Status Listen(const asio::ip::tcp::endpoint& endpoint);
  uint16_t Port() const;
  void Start() {
    accept_loop_.Start([this](asio::ip::tcp::socket socket) { Accept(std::move(socket)); });
  }

 private:
  void Accept(asio::ip::tcp::socket socket);

  asio::ip::tcp::acceptor acceptor_;
  AcceptLoop<asio::ip::tcp> accept_loop_{acceptor_};
  std::string game_host_;
  uint16_t game_port_;
};

}  // namespace wz::service
