#include "qt_transport.h"

#include "client/core/session/packet_connection.h"

namespace wz::client {

QtTransport::QtTransport() : writes_(PacketConnection::kPauseAfterFrameMs) {
  write_timer_.setSingleShot(true);
  write_timer_.setTimerType(Qt::PreciseTimer);
  connect(&write_timer_, &QTimer::timeout, this, &QtTransport::WriteDue);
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
  writes_.Push(bytes);
  WriteDue();
  return true;
}

void QtTransport::WriteDue() {
  if (!IsConnected()) {
    writes_.Clear();
    return;
  }
  // A write that fails is lost, as a failed send is: nobody waits for its outcome.
  while (std::optional<std::vector<uint8_t>> bytes = writes_.TakeDue(clock_.TimeMs())) {
    socket_.write(reinterpret_cast<const char*>(bytes->data()), static_cast<qint64>(bytes->size()));
  }
  if (!writes_.Empty()) write_timer_.start(static_cast<int>(writes_.WaitMs(clock_.TimeMs())));
}

void QtTransport::Close() {
  // What was sent before the close goes first, without waiting for its turn.
  write_timer_.stop();
  if (IsConnected()) {
    for (const std::vector<uint8_t>& bytes : writes_.TakeAll()) {
      socket_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    socket_.flush();
  }
  writes_.Clear();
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
  write_timer_.stop();
  writes_.Clear();
  if (!closing_ && Listener() != nullptr) Listener()->OnDisconnected();
}

}  // namespace wz::client
