#pragma once

#include <asio.hpp>

#include <chrono>
#include <filesystem>
#include <string>

#include "address_quota.h"
#include "net/accept_loop.h"
#include "platform/base/result.h"

namespace wz::service {

// The web port: answers each connection's one request from the pages of a folder (web_pages.h)
// and closes it. A request head that does not arrive whole within the deadline, or grows past its
// limit, closes the connection unanswered.
class WebServer {
 public:
  static constexpr std::chrono::seconds kRequestDeadline{10};
  // A page is asked for once per screen; one address waiting for more than a few at once, or
  // many addresses for hundreds, would only hold descriptors the game port needs.
  static constexpr AddressLimits kPerAddress{8, 8};
  static constexpr size_t kMaxSessions = 256;

  WebServer(asio::io_context& io, std::filesystem::path root)
      : io_(io),
        acceptor_(io),
        root_(std::move(root)),
        sessions_(std::make_shared<Sessions>(kPerAddress)) {}

  Status Listen(const asio::ip::tcp::endpoint& endpoint);
  uint16_t Port() const;
  void Start() {
    accept_loop_.Start([this](asio::ip::tcp::socket socket) { Accept(std::move(socket)); });
  }

 private:
  void Accept(asio::ip::tcp::socket socket);

  // Sessions open, shared with each session, which may outlive the server on the loop.
  struct Sessions {
    explicit Sessions(AddressLimits limits) : quota(limits) {}
    AddressQuota quota;
    size_t open = 0;
  };

  asio::io_context& io_;
  asio::ip::tcp::acceptor acceptor_;
  AcceptLoop<asio::ip::tcp> accept_loop_{acceptor_};
  std::filesystem::path root_;
  std::shared_ptr<Sessions> sessions_;
};

}  // namespace wz::service
