#pragma once

#include <asio.hpp>

#include <chrono>
#include <filesystem>
#include <string>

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
  void Start() { Accept(); }

 private:
  void Accept();

  asio::io_context& io_;
  asio::ip::tcp::acceptor acceptor_;
  std::filesystem::path root_;
};

}  // namespace wz
