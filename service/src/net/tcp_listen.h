#pragma once

#include <asio.hpp>

#include <string>
#include <string_view>

#include "platform/base/result.h"

namespace wz::service {

// Opens, binds and listens on a TCP port; fails with "<what> port N: reason".
inline Status ListenTcp(asio::ip::tcp::acceptor& acceptor, const asio::ip::tcp::endpoint& endpoint,
                        std::string_view what) {
  asio::error_code ec;
  acceptor.open(endpoint.protocol(), ec);
  if (!ec) acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), ec);
  if (!ec) acceptor.bind(endpoint, ec);
  if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (!ec) return Status::Success();
  return Status::Failure(std::string(what) + " port " + std::to_string(endpoint.port()) + ": " +
                         ec.message());
}

}  // namespace wz::service
