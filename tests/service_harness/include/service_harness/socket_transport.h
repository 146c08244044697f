#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "client/core/ports/transport.h"

namespace wz {

// A Transport over a plain blocking-connect TCP socket for tests and tools: the owner calls
// Pump() to read what has arrived and hand it to the listener.
class SocketTransport final : public client::Transport {
 public:
  SocketTransport() = default;
  ~SocketTransport() override;
  SocketTransport(const SocketTransport&) = delete;
  SocketTransport& operator=(const SocketTransport&) = delete;

  // Connections leave from this local address (one of 127.0.0.0/8 looks like another machine to
  // a service on loopback); empty: the system picks.
  void BindFrom(std::string local_address) { local_address_ = std::move(local_address); }
  void Connect(const std::string& host, uint16_t port) override;
  bool Send(std::span<const uint8_t> bytes) override;
  void Close() override;
  bool IsConnected() const override { return fd_ >= 0; }

  // Waits up to timeout_ms for bytes, then reads everything available. False once the peer has
  // closed the connection (OnDisconnected is then called once).
  bool Pump(int timeout_ms);

 private:
  int fd_ = -1;
  std::string local_address_;
};

}  // namespace wz
