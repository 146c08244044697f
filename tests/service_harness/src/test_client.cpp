#include "service_harness/test_client.h"

#include <algorithm>

#include "platform/base/byte_codec.h"
#include "protocol/frame/packet_codes.h"

namespace wz {
namespace {

using SteadyClock = std::chrono::steady_clock;

int MsLeft(SteadyClock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
  return static_cast<int>(std::max<int64_t>(0, left.count()));
}

}  // namespace

TestClient::TestClient(std::string local_address) {
  transport_.BindFrom(std::move(local_address));
  connection_.SetOnDisconnect([this] { closed_ = true; });
}

void TestClient::Connect(uint16_t port) {
  closed_ = false;
  transport_.Connect("127.0.0.1", port);
}

bool TestClient::HandlePacket(int32_t, std::span<const uint8_t> body) {
  received_.emplace_back(body.begin(), body.end());
  return true;
}

std::optional<std::vector<uint8_t>> TestClient::WaitFor(int32_t code, int timeout_ms) {
  return WaitFor([code](std::span<const uint8_t> body) { return PacketCodeOf(body) == code; },
                 timeout_ms);
}

std::optional<std::vector<uint8_t>> TestClient::WaitFor(const BodyFilter& wanted, int timeout_ms) {
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeout_ms);
  while (true) {
    const auto found = std::find_if(received_.begin(), received_.end(),
                                    [&wanted](const auto& body) { return wanted(body); });
    if (found != received_.end()) {
      std::vector<uint8_t> body = std::move(*found);
      received_.erase(found);
      return body;
    }
    const int left = MsLeft(deadline);
    if (left == 0 || !transport_.IsConnected()) return std::nullopt;
    transport_.Pump(std::min(left, 50));
  }
}

std::vector<std::vector<uint8_t>> TestClient::TakeReceived(const BodyFilter& wanted) {
  std::vector<std::vector<uint8_t>> taken;
  for (auto it = received_.begin(); it != received_.end();) {
    if (wanted(*it)) {
      taken.push_back(std::move(*it));
      it = received_.erase(it);
    } else {
      ++it;
    }
  }
  return taken;
}

bool TestClient::NothingArrivesBefore(int32_t code, const std::vector<uint8_t>& request,
                                      int32_t answer) {
  if (code == answer || !Send(request) || !WaitFor(answer)) return false;
  return std::none_of(received_.begin(), received_.end(),
                      [code](const auto& body) { return PacketCodeOf(body) == code; });
}

bool TestClient::WaitForClose(int timeout_ms) {
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeout_ms);
  while (!closed_ && MsLeft(deadline) > 0) {
    if (!transport_.IsConnected()) return closed_;
    transport_.Pump(std::min(MsLeft(deadline), 50));
  }
  return closed_;
}

bool TestClient::SendLogin(uint16_t game_port, const std::string& user_id,
                           const std::string& password) {
  Connect(game_port);
  return SendLoginRequest(user_id, password);
}

bool TestClient::SendLoginRequest(const std::string& user_id, const std::string& password) {
  LoginRequest request;
  request.key.UserID = user_id;
  request.password = ScramblePassword(password, user_id).value_or(ScrambledPassword{});
  request.version = "1.0";
  request.site_code = "WZ";
  return Send(EncodeLoginRequest(request));
}

std::optional<LoginAnswer> TestClient::Login(uint16_t dispatch_port, const std::string& user_id,
                                             const std::string& password) {
  Connect(dispatch_port);
  const std::optional<std::vector<uint8_t>> dispatch_body = WaitFor(PKT_DISPATCH);
  if (!dispatch_body) return std::nullopt;
  const std::optional<DispatchAnswer> dispatch = DecodeDispatch(*dispatch_body);
  if (!dispatch) return std::nullopt;
  transport_.Close();
  if (!SendLogin(static_cast<uint16_t>(dispatch->port), user_id, password)) return std::nullopt;
  const std::optional<std::vector<uint8_t>> answer_body = WaitFor(PKT_LOGIN);
  if (!answer_body) return std::nullopt;
  std::optional<LoginAnswer> answer = DecodeLoginAnswer(*answer_body);
  if (answer && answer->result == 0) key_ = answer->key;
  return answer;
}

}  // namespace wz
