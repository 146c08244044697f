#include "net/report_sink.h"

#include <ctime>

#include "platform/text/code_page.h"

namespace wz {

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

bool ReportSink::Open(const asio::ip::udp::endpoint& endpoint, const std::string& log_path,
                      std::string& error) {
  log_.open(log_path, std::ios::app | std::ios::binary);
  if (!log_) {
    error = "cannot open report log " + log_path;
    return false;
  }
  asio::error_code ec;
  socket_.open(endpoint.protocol(), ec);
  if (!ec) socket_.bind(endpoint, ec);
  if (ec) error = "report port: " + ec.message();
  return !ec;
}

uint16_t ReportSink::Port() const {
  asio::error_code ec;
  return socket_.local_endpoint(ec).port();
}

void ReportSink::Receive() {
  socket_.async_receive_from(asio::buffer(buffer_), sender_,
                             [this](const asio::error_code& ec, size_t count) {
                               if (ec == asio::error::operation_aborted) return;
                               if (!ec) {
                                 char stamp[32] = {};
                                 const std::time_t now = std::time(nullptr);
                                 tm utc{};
                                 gmtime_r(&now, &utc);
                                 std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
                                 log_ << stamp << ' ' << sender_.address().to_string() << ':'
                                      << sender_.port() << ' '
                                      << ReportLogText(std::string_view(buffer_.data(), count))
                                      << '\n';
                                 log_.flush();
                               }
                               Receive();
                             });
}

}  // namespace wz
