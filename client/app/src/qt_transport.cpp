#include "qt_transport.h"

namespace wz {

QtTransport::QtTransport() {
  connect(&socket_, &QTcpSocket::connected, this, [this] {
    // Small frames leave at once, not held back until the previous one is acknowledged. The
    // option belongs to the socket of each connection, which exists only from now on.
    socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    if (Listener() != nullptr) Listener()->OnConnected();
  });
  connect(&socket_, &QTcpSocket::readyRead, this, &QtTransport::Read);
  connect(&socket_, &QTcpSocket::disconnected, this, &QtTransport::Lost);
}

void QtTransport::Connect(const std::string& host, uint16_t port) {
  Close();
  socket_.connectToHost(QString::fromStdString(host), port);
}

bool QtTransport::Send(std::span<const uint8_t> bytes) {
  if (!IsConnected()) return false;
  const qint64 written =
      socket_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  return written == static_cast<qint64>(bytes.size());
}

void QtTransport::Close() {
  // A close the client makes itself is not a lost connection.
  closing_ = true;
  socket_.abort();
  closing_ = false;
}

bool QtTransport::IsConnected() const {
  return socket_.state() == QAbstractSocket::ConnectedState;
}

void QtTransport::Read() {
  while (socket_.bytesAvailable() > 0) {
    const QByteArray bytes = socket_.readAll();
    if (bytes.isEmpty() || Listener() == nullptr) return;
    Listener()->OnBytes(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                  static_cast<size_t>(bytes.size())));
  }
}

void QtTransport::Lost() {
  if (!closing_ && Listener() != nullptr) Listener()->OnDisconnected();
}

}  // namespace wz
