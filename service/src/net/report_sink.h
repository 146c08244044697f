#pragma once

#include <asio.hpp>

#include <array>
#include <fstream>
#include <string>

namespace wz {

// The abuse-report port: every datagram (one report line and its NUL) is appended to a log, one
// line each, with the time and the sender's address in front.
class ReportSink {
 public:
  explicit ReportSink(asio::io_context& io) : socket_(io) {}

  bool Open(const asio::ip::udp::endpoint& endpoint, const std::string& log_path,
            std::string& error);
  uint16_t Port() const;
  void Start() { Receive(); }

 private:
  void Receive();

  asio::ip::udp::socket socket_;
  asio::ip::udp::endpoint sender_;
  std::array<char, 4096> buffer_{};
  std::ofstream log_;
};

// A datagram as one log line: up to its NUL, every control byte written as \xNN so a report can
// never forge a line of its own.
std::string ReportLogText(std::string_view datagram);

}  // namespace wz
