#pragma once

#include <asio.hpp>

#include <chrono>
#include <filesystem>
#include <string>

#include "net/accept_loop.h"

namespace wz {

// The web port: answers each connection's one request from the pages of a folder (web_pages.h)
// and closes it. A request head that does not arrive whole within the deadline, or grows past its
// limit, closes the connection unanswered.
class WebServer {
 public:
  static constexpr std::chrono::seconds kRequestDeadline{10};

  WebServer(asio::io_context& io, std::filesystem::path root)
      : io_(io), acceptor_(io), root_(std::move(root)) {}

  bool Listen(const asio::ip::tcp::endpoint& endpoint, std::string& error);
  uint16_t Port() const;
  void Start() {
    accept_loop_.Start([this](asio::ip::tcp::socket socket) { Accept(std::move(socket)); });
  }

 private:
  void Accept(asio::ip::tcp::socket socket);

  asio::io_context& io_;
  asio::ip::tcp::acceptor acceptor_;
  AcceptLoop<asio::ip::tcp> accept_loop_{acceptor_};
  std::filesystem::path root_;
};

}  // namespace wz
