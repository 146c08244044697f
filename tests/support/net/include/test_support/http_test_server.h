#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wz::test {

struct HttpReply {
  int status = 200;
  std::string body;
  // The Content-Length sent; the body's size when empty. A larger value gives a truncated body
  // (the connection closes after the body) or, with `stall`, a stalled one.
  std::optional<uint64_t> announced_length;
  // Sends the body, then keeps the connection open without sending more (a stalled server).
  bool stall = false;
  // When not zero: after the head, `trickle_bytes` bytes of filler every `trickle_interval_ms`,
  // the first at once, up to the announced length (a server that sends, but far too slowly).
  uint32_t trickle_bytes = 0;
  uint32_t trickle_interval_ms = 0;
  std::string location;  // a Location header, for redirects

  static HttpReply Body(std::string body) {
    HttpReply reply;
    reply.body = std::move(body);
    return reply;
  }
  static HttpReply Status(int status, std::string body = "") {
    HttpReply reply = Body(std::move(body));
    reply.status = status;
    return reply;
  }
  static HttpReply Truncated(std::string body, uint64_t announced) {
    HttpReply reply = Body(std::move(body));
    reply.announced_length = announced;
    return reply;
  }
  static HttpReply Stalled(std::string body, uint64_t announced) {
    HttpReply reply = Truncated(std::move(body), announced);
    reply.stall = true;
    return reply;
  }
  static HttpReply Trickle(uint64_t announced, uint32_t bytes, uint32_t interval_ms) {
    HttpReply reply = Truncated("", announced);
    reply.trickle_bytes = bytes;
    reply.trickle_interval_ms = interval_ms;
    return reply;
  }
  static HttpReply Redirect(int status, std::string location) {
    HttpReply reply = Status(status);
    reply.location = std::move(location);
    return reply;
  }
};

// An HTTP server on 127.0.0.1 with a port of its own, answering GETs from its own thread until it
// is destroyed. Paths without a reply get 404.
class HttpTestServer {
 public:
  HttpTestServer();
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  uint16_t Port() const;
  std::string Url(std::string_view path) const;  // path begins with '/'
  void Serve(const std::string& path, HttpReply reply);
  // The paths asked for, in order.
  std::vector<std::string> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace wz::test
