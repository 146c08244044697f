#pragma once

#include <QTcpSocket>
#include <QTimer>

#include "client/core/ports/transport.h"
#include "platform/base/clock.h"
#include "spaced_writes.h"

namespace wz::client {

// A connection of the client over a non-blocking QTcpSocket. Connection errors are not reported:
// the login's timer notices a connection that never comes. Consecutive frames leave at least
// the connection's pause apart; a frame that must wait for its turn waits in order on a timer,
// never by holding up the client's thread.
class QtTransport final : public QObject, public Transport {
 public:
  QtTransport();

  void Connect(const std::string& host, uint16_t port) override;
  // True once the bytes are written or waiting for their turn on an open connection.
  bool Send(std::span<const uint8_t> bytes) override;
  bool SpacesWrites() const override { return true; }
  void Close() override;
  bool IsConnected() const override;

 private:
  void Read();
  void Lost();
  // Writes what is due and sets the timer for the next waiting write.
  void WriteDue();

  QTcpSocket socket_;
  bool closing_ = false;
  SystemClock clock_;
  SpacedWrites writes_;
  QTimer write_timer_;
};

}  // namespace wz::client
