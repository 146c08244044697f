#pragma once

#include <QTcpSocket>

#include "client/core/world/transport.h"

namespace wz {

// A connection of the client over a non-blocking QTcpSocket. Connection errors are not reported:
// the login's timer notices a connection that never comes.
class QtTransport final : public QObject, public Transport {
 public:
  QtTransport();

  void Connect(const std::string& host, uint16_t port) override;
  bool Send(std::span<const uint8_t> bytes) override;
  void Close() override;
  bool IsConnected() const override;

 private:
  void Read();
  void Lost();

  QTcpSocket socket_;
  bool closing_ = false;
};

}  // namespace wz
