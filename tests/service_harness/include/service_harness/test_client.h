#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/core/session/packet_connection.h"
#include "client/core/session/packet_router.h"
#include "platform/base/clock.h"
#include "protocol/lobby/login_records.h"
#include "service_harness/socket_transport.h"

namespace wz {

// A client of the service for tests: the real client core (framing, splitting, routing) over a
// socket, keeping every body it receives until a test takes it.
class TestClient final : private client::TPacketHandler {
 public:
  // A client whose connections leave from `local_address` (see SocketTransport::BindFrom).
  explicit TestClient(std::string local_address = {});

  void Connect(uint16_t port);
  bool IsConnected() const { return transport_.IsConnected(); }
  bool Send(const std::vector<uint8_t>& body) { return connection_.SendFrame(body); }
  void SendRaw(std::span<const uint8_t> bytes) { transport_.Send(bytes); }

  // How long a wait for the service lasts before it counts as a fault: far beyond what a loaded
  // machine four times slower needs, as a wait ends once what it waits for has come.
  static constexpr int kWaitLimitMs = 30000;

  // The next received body with that code, dropping none of the others; empty after the timeout.
  std::optional<std::vector<uint8_t>> WaitFor(int32_t code, int timeout_ms = kWaitLimitMs);
  // The same for the next body that `wanted` picks.
  using BodyFilter = std::function<bool(std::span<const uint8_t>)>;
  std::optional<std::vector<uint8_t>> WaitFor(const BodyFilter& wanted,
                                              int timeout_ms = kWaitLimitMs);
  // Every body received so far that `wanted` picks, oldest first, taken out of the record.
  std::vector<std::vector<uint8_t>> TakeReceived(const BodyFilter& wanted);
  // True when nothing with that code has come by the time the answer to `request` (whose code
  // `answer` is another) comes: the service answers each connection in order, so whatever it sent
  // this connection before has arrived by then, however slow the machine.
  bool NothingArrivesBefore(int32_t code, const std::vector<uint8_t>& request, int32_t answer);
  // True once the service has closed the connection.
  bool WaitForClose(int timeout_ms = kWaitLimitMs);
  // Reads what has arrived by now, waiting for nothing.
  void Poll() { transport_.Pump(0); }
  bool Closed() const { return closed_; }
  // The client's end of the connection closes, as when its program dies.
  void Disconnect() { transport_.Close(); }

  // Dispatch then login with the scrambled password; the answer, empty when none came.
  std::optional<LoginAnswer> Login(uint16_t dispatch_port, const std::string& user_id,
                                   const std::string& password);
  // Connects straight to the game port and sends the login, without waiting for the answer.
  bool SendLogin(uint16_t game_port, const std::string& user_id, const std::string& password);
  // Sends the login on the connection made before.
  bool SendLoginRequest(const std::string& user_id, const std::string& password);
  const TUserKey& Key() const { return key_; }

 private:
  bool HandlePacket(int32_t code, std::span<const uint8_t> body) override;

  SocketTransport transport_;
  VirtualClock clock_;
  client::PacketRouter router_{*this};
  client::PacketConnection connection_{transport_, router_, clock_};
  std::deque<std::vector<uint8_t>> received_;
  bool closed_ = false;
  TUserKey key_;
};

}  // namespace wz
