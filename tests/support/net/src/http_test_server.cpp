#include "test_support/http_test_server.h"

#include <algorithm>
#include <asio.hpp>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

namespace wz::test {

struct HttpTestServer::State {
  asio::io_context io;
  asio::ip::tcp::acceptor acceptor{io};
  std::thread thread;
  mutable std::mutex mutex;
  std::map<std::string, HttpReply> replies;
  std::vector<std::string> requests;
  std::vector<std::shared_ptr<asio::ip::tcp::socket>> stalled;

  void Accept() {
    auto socket = std::make_shared<asio::ip::tcp::socket>(io);
    acceptor.async_accept(*socket, [this, socket](const asio::error_code& ec) {
      if (ec) return;
      ReadRequest(socket);
      Accept();
    });
  }

  void ReadRequest(const std::shared_ptr<asio::ip::tcp::socket>& socket) {
    auto buffer = std::make_shared<asio::streambuf>();
    asio::async_read_until(*socket, *buffer, "\r\n\r\n",
                           [this, socket, buffer](const asio::error_code& ec, size_t) {
                             if (ec) return;
                             std::istream in(buffer.get());
                             std::string method, target;
                             in >> method >> target;
                             Answer(socket, target);
                           });
  }

  void Answer(const std::shared_ptr<asio::ip::tcp::socket>& socket, const std::string& target) {
    HttpReply reply;
    {
      std::lock_guard lock(mutex);
      requests.push_back(target);
      const auto found = replies.find(target);
      if (found != replies.end()) {
        reply = found->second;
      } else {
        reply.status = 404;
        reply.body = "not found";
      }
    }
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\n";
    head +=
        "Content-Length: " + std::to_string(reply.announced_length.value_or(reply.body.size())) +
        "\r\n";
    if (!reply.location.empty()) head += "Location: " + reply.location + "\r\n";
    head += "Connection: close\r\n\r\n";
    auto bytes = std::make_shared<std::string>(head + reply.body);
    if (reply.trickle_bytes > 0) {
      asio::async_write(*socket, asio::buffer(*bytes),
                        [this, socket, bytes, reply](const asio::error_code& ec, size_t) {
                          if (!ec) Trickle(socket, reply, reply.announced_length.value_or(0));
                        });
      return;
    }
    const bool stall = reply.stall;
    asio::async_write(*socket, asio::buffer(*bytes),
                      [this, socket, bytes, stall](const asio::error_code&, size_t) {
                        if (stall) {
                          stalled.push_back(socket);
                          return;
                        }
                        asio::error_code ignored;
                        socket->shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
                        socket->close(ignored);
                      });
  }

  void Trickle(const std::shared_ptr<asio::ip::tcp::socket>& socket, const HttpReply& reply,
               uint64_t left) {
    if (left == 0) return;
    auto bytes = std::make_shared<std::string>(std::min<uint64_t>(left, reply.trickle_bytes), 'T');
    asio::async_write(
        *socket, asio::buffer(*bytes),
        [this, socket, bytes, reply, left](const asio::error_code& ec, size_t) {
          if (ec) return;
          auto timer = std::make_shared<asio::steady_timer>(
              io, std::chrono::milliseconds(reply.trickle_interval_ms));
          timer->async_wait([this, socket, timer, reply, left, sent = bytes->size()](
                                const asio::error_code& wait_error) {
            if (!wait_error) Trickle(socket, reply, left - sent);
          });
        });
  }
};

HttpTestServer::HttpTestServer() : state_(std::make_unique<State>()) {
  const asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
  state_->acceptor.open(endpoint.protocol());
  state_->acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
  state_->acceptor.bind(endpoint);
  state_->acceptor.listen();
  state_->Accept();
  state_->thread = std::thread([this] { state_->io.run(); });
}

HttpTestServer::~HttpTestServer() {
  state_->io.stop();
  state_->thread.join();
}

uint16_t HttpTestServer::Port() const { return state_->acceptor.local_endpoint().port(); }

std::string HttpTestServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(Port()) + std::string(path);
}

void HttpTestServer::Serve(const std::string& path, HttpReply reply) {
  std::lock_guard lock(state_->mutex);
  state_->replies[path] = std::move(reply);
}

std::vector<std::string> HttpTestServer::Requests() const {
  std::lock_guard lock(state_->mutex);
  return state_->requests;
}

}  // namespace wz::test
