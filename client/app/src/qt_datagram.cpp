#include "qt_datagram.h"

#include <QHostInfo>

namespace wz::client {

bool QtDatagram::SendTo(const std::string& host, uint16_t port, std::span<const uint8_t> bytes) {
  QHostAddress address(QString::fromStdString(host));
  if (address.isNull()) {
    const QList<QHostAddress> found = QHostInfo::fromName(QString::fromStdString(host)).addresses();
    if (found.isEmpty()) return false;
    address = found.front();
  }
  const qint64 sent = socket_.writeDatagram(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<qint64>(bytes.size()), address, port);
  return sent == static_cast<qint64>(bytes.size());
}

}  // namespace wz::client
