#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "client/core/ports/transport.h"
#include "client/core/session/packet_router.h"
#include "platform/base/clock.h"
#include "protocol/frame/frame.h"

namespace wz::client {

// One connection with the service (the dispatch or the game server): frames what is sent, splits
// what arrives and hands each body to the router. Each connection has its own receive buffer,
// emptied whenever the connection is made, so bytes of an old connection never meet a new one.
class PacketConnection final : public TransportListener {
 public:
  // Consecutive frames leave at least this far apart.
  static constexpr uint32_t kPauseAfterFrameMs = 10;

  PacketConnection(Transport& transport, PacketRouter& router, Clock& clock);
  ~PacketConnection() override;
  PacketConnection(const PacketConnection&) = delete;
  PacketConnection& operator=(const PacketConnection&) = delete;

  // Sends one body as a frame with one write, then pauses, unless the transport keeps its writes
  // apart itself. False when nothing was sent (empty or too long a body, or a failed write; no
  // pause then).
  bool SendFrame(std::span<const uint8_t> body);
  // Sends a PKT_RELAY to a connection number. False, with nothing sent, when the payload is longer
  // than a receiver accepts.
  bool SendRelay(int32_t target, std::span<const uint8_t> payload);

  // Connects (a connection still open is closed first); OnConnect follows once it is made.
  void Connect(const std::string& host, uint16_t port) { transport_.Connect(host, port); }
  // Closes the connection; no disconnect hook runs for a close the client makes itself.
  void Close() { transport_.Close(); }
  bool IsConnected() const { return transport_.IsConnected(); }

  // Called once the connection is made (the login sends its request from here); null for none.
  void SetOnConnect(std::function<void()> on_connect) { on_connect_ = std::move(on_connect); }
  void SetOnDisconnect(std::function<void()> on_disconnect) {
    on_disconnect_ = std::move(on_disconnect);
  }

  const FrameSplitter& Splitter() const { return splitter_; }

  void OnConnected() override;
  void OnBytes(std::span<const uint8_t> bytes) override;
  void OnDisconnected() override;

 private:
  Transport& transport_;
  PacketRouter& router_;
  Clock& clock_;
  FrameSplitter splitter_;
  std::function<void()> on_connect_;
  std::function<void()> on_disconnect_;
};

}  // namespace wz::client
