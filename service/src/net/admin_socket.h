#pragma once

#include <asio.hpp>

#include <string>

#include "net/accept_loop.h"
#include "platform/base/result.h"

namespace wz::service {

class ServiceCore;

// The local admin socket: a Unix stream socket of mode 0600 taking one command per line (see
// admin_commands.h) and answering one line each. Only processes of the service's own user are
// served.
class AdminSocket {
 public:
  AdminSocket(asio::io_context& io, ServiceCore& core) : acceptor_(io), core_(core) {}
  ~AdminSocket();

  Status Open(const std::string& path);
  void Start() {
    accept_loop_.Start(
        [this](asio::local::stream_protocol::socket socket) { Accept(std::move(socket)); });
  }

 private:
  void Accept(asio::local::stream_protocol::socket socket);

  asio::local::stream_protocol::acceptor acceptor_;
  AcceptLoop<asio::local::stream_protocol> accept_loop_{acceptor_};
  ServiceCore& core_;
  std::string path_;
};

}  // namespace wz::service
