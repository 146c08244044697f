#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "client/core/packet_connection.h"
#include "client/core/packet_router.h"
#include "platform/base/clock.h"
#include "protocol/lobby/login_records.h"
#include "service_harness/socket_transport.h"

namespace wz {

// A client of the service for tests: the real client core (framing, splitting, routing) over a
// socket, keeping every body it receives until a test takes it.
class TestClient final : private TPacketHandler {
 public:
  TestClient();

  void Connect(uint16_t port);
  bool Send(const std::vector<uint8_t>& body) { return connection_.SendFrame(body); }
  void SendRaw(std::span<const uint8_t> bytes) { transport_.Send(bytes); }

  // The next received body with that code, dropping none of the others; empty after the timeout.
  std::optional<std::vector<uint8_t>> WaitFor(int32_t code, int timeout_ms = 5000);
  // True when nothing with that code arrives within the time.
  bool NothingArrives(int32_t code, int timeout_ms = 300);
  // True once the service has closed the connection.
  bool WaitForClose(int timeout_ms = 5000);

  // Dispatch then login with the scrambled password; the answer, empty when none came.
  std::optional<LoginAnswer> Login(uint16_t dispatch_port, const std::string& user_id,
                                   const std::string& password);
  const TUserKey& Key() const { return key_; }

 private:
  bool HandlePacket(int32_t code, std::span<const uint8_t> body) override;

  SocketTransport transport_;
  VirtualClock clock_;
  PacketRouter router_{*this};
  PacketConnection connection_{transport_, router_, clock_};
  std::deque<std::vector<uint8_t>> received_;
  bool closed_ = false;
  TUserKey key_;
};

}  // namespace wz
