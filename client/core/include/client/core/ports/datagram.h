#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace wz::client {

// A UDP sender as the client core sees it: one datagram to a host and port, nothing comes back.
// The application serves it with a real socket; tests keep what is sent.
class Datagram {
 public:
  virtual ~Datagram() = default;
  // False when the datagram could not be handed to the network (an unknown host, no socket).
  virtual bool SendTo(const std::string& host, uint16_t port, std::span<const uint8_t> bytes) = 0;
};

}  // namespace wz::client
