#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace wz::client {

// What a connection reports to whoever reads it. All calls come on the client's one thread.
class TransportListener {
 public:
  virtual ~TransportListener() = default;
  virtual void OnConnected() = 0;
  virtual void OnBytes(std::span<const uint8_t> bytes) = 0;
  // The peer closed the connection or it was lost; not called for Close().
  virtual void OnDisconnected() = 0;
};

// One non-blocking TCP connection as the client core sees it. The application serves it with a
// real socket; tests serve it with a fake.
class Transport {
 public:
  virtual ~Transport() = default;
  // Starts connecting; OnConnected follows on success. A connection still open is closed first.
  virtual void Connect(const std::string& host, uint16_t port) = 0;
  // Sends the bytes with one write; false when the connection is not open or the write failed.
  virtual bool Send(std::span<const uint8_t> bytes) = 0;
  // True when the transport itself keeps each write the connection's pause after the one before
  // (PacketConnection::kPauseAfterFrameMs), letting later writes wait in order without blocking;
  // the connection then sends without pausing the client's thread.
  virtual bool SpacesWrites() const { return false; }
  virtual void Close() = 0;
  virtual bool IsConnected() const = 0;

  void SetListener(TransportListener* listener) { listener_ = listener; }

 protected:
  TransportListener* Listener() const { return listener_; }

 private:
  TransportListener* listener_ = nullptr;
};

}  // namespace wz::client
