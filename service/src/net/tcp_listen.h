#pragma once

#include <asio.hpp>

#include <string>
#include <string_view>

namespace wz::service {

// Opens, binds and listens on a TCP port; false with "<what> port N: reason" in `error`.
inline bool ListenTcp(asio::ip::tcp::acceptor& acceptor, const asio::ip::tcp::endpoint& endpoint,
                      std::string_view what, std::string& error) {
  asio::error_code ec;
  acceptor.open(endpoint.protocol(), ec);
  if (!ec) acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), ec);
  if (!ec) acceptor.bind(endpoint, ec);
  if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) error = std::string(what) + " port " + std::to_string(endpoint.port()) + ": " + ec.message();
  return !ec;
}

}  // namespace wz::service
