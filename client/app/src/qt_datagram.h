#pragma once

#include <QUdpSocket>

#include "client/core/ports/datagram.h"

namespace wz::client {

// Abuse-report datagrams over a QUdpSocket. A host name is looked up once per datagram; a name that
// does not resolve loses the datagram.
class QtDatagram final : public Datagram {
 public:
  bool SendTo(const std::string& host, uint16_t port, std::span<const uint8_t> bytes) override;

 private:
  QUdpSocket socket_;
};

}  // namespace wz::client
