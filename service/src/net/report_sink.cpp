#include "net/report_sink.h"

#include <chrono>
#include <ctime>

#include "platform/text/code_page.h"

namespace wz::service {

namespace {

std::string TimeStampText() {
  char stamp[32] = {};
  const std::time_t now = std::time(nullptr);
  tm utc{};
  gmtime_r(&now, &utc);
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return stamp;
}

}  // namespace

std::string ReportLogText(std::string_view datagram) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  for (const char c : UpToNul(datagram)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || c == '\\') {
      text += "\\x";
      text.push_back(kHex[byte >> 4]);
      text.push_back(kHex[byte & 0xF]);
    } else {
      text.push_back(c);
    }
  }
  return text;
}

Status ReportSink::Open(const asio::ip::udp::endpoint& endpoint) {
  if (Status log = log_.Open(settings_.log_path, settings_.log_max_bytes); !log) return log;
  asio::error_code ec;
  socket_.open(endpoint.protocol(), ec);
  if (!ec) socket_.bind(endpoint, ec);
  if (!ec) return Status::Success();
  return Status::Failure("report port " + std::to_string(endpoint.port()) + ": " + ec.message());
}

uint16_t ReportSink::Port() const {
  asio::error_code ec;
  return socket_.local_endpoint(ec).port();
}

void ReportSink::Start() {
  Receive();
  ScheduleSummary();
}

void ReportSink::ScheduleSummary() {
  summary_timer_.expires_after(std::chrono::milliseconds(settings_.drop_summary_ms));
  summary_timer_.async_wait([this](const asio::error_code& ec) {
    if (ec == asio::error::operation_aborted) return;
    WriteDropSummary();
    ScheduleSummary();
  });
}

void ReportSink::WriteDropSummary() {
  for (const DroppedReports& drop : limiter_.TakeDrops()) {
    log_.Append(TimeStampText() + " " + drop.sender + " dropped " + std::to_string(drop.count) +
                " datagrams over the rate limit");
  }
}

void ReportSink::Receive() {
  socket_.async_receive_from(
      asio::buffer(buffer_), sender_, [this](const asio::error_code& ec, size_t count) {
        if (ec == asio::error::operation_aborted) return;
        if (!ec && limiter_.Admit(sender_.address().to_string(), clock_.TimeMs())) {
          log_.Append(TimeStampText() + " " + sender_.address().to_string() + ':' +
                      std::to_string(sender_.port()) + ' ' +
                      ReportLogText(std::string_view(buffer_.data(), count)));
        }
        Receive();
      });
}

}  // namespace wz::service
