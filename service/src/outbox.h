#pragma once

#include <cstdint>
#include <vector>

namespace wz::service {

// Where the service's answers go: the network layer frames each body for its connection.
class Outbox {
 public:
  virtual ~Outbox() = default;
  virtual void Send(int32_t conn, std::vector<uint8_t> body) = 0;
  virtual void Close(int32_t conn) = 0;
  // The connection's login has been answered: what it sent after the login may be read now.
  virtual void Resume(int32_t /*conn*/) {}
};

}  // namespace wz::service
