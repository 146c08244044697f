#pragma once

#include <asio.hpp>

#include <array>
#include <string>

#include "net/report_log.h"
#include "platform/base/clock.h"
#include "platform/base/result.h"
#include "report_limiter.h"

namespace wz::service {

struct ReportSinkSettings {
  std::string log_path;
  uint64_t log_max_bytes = uint64_t{16} << 20;
  ReportLimits limits;
  // How often the datagrams dropped over the rate limit are summed up in the log.
  uint32_t drop_summary_ms = 10000;
};

// The abuse-report port: every datagram (one report line and its NUL) is appended to a log, one
// line each, with the time and the sender's address in front. Each sender is held to a rate; what
// goes over it is dropped and counted, and the counts are written now and then as one line per
// sender.
class ReportSink {
 public:
  ReportSink(asio::io_context& io, Clock& clock, ReportSinkSettings settings)
      : socket_(io), summary_timer_(io), clock_(clock), settings_(std::move(settings)),
        limiter_(settings_.limits) {}

  Status Open(const asio::ip::udp::endpoint& endpoint);
  uint16_t Port() const;
  void Start();

 private:
  void Receive();
  void ScheduleSummary();
  void WriteDropSummary();

  asio::ip::udp::socket socket_;
  asio::steady_timer summary_timer_;
  asio::ip::udp::endpoint sender_;
  std::array<char, 4096> buffer_{};
  Clock& clock_;
  ReportSinkSettings settings_;
  ReportRateLimiter limiter_;
  ReportLog log_;
};

// A datagram as one log line: up to its NUL, every control byte written as \xNN so a report can
// never forge a line of its own.
std::string ReportLogText(std::string_view datagram);

}  // namespace wz::service
