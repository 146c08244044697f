#pragma once

#include <asio.hpp>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "address_quota.h"
#include "net/accept_loop.h"
#include "platform/base/clock.h"
#include "platform/base/result.h"
#include "protocol/frame/frame.h"
#include "service_core.h"

namespace wz::service {

struct ConnectionLimits {
  size_t max_queued_bytes = size_t{1} << 20;  // a peer that lets more pile up is disconnected
  uint32_t login_deadline_ms = 30000;         // from accept to a successful login
  uint32_t frame_deadline_ms = 30000;         // a frame once begun must arrive whole in this time
  uint32_t idle_limit_ms = 120000;            // clients send a keep-alive every 10 s
  uint32_t flush_limit_ms = 5000;             // a closing connection's last frames get this long
  size_t max_connections = 50000;            // kept below the descriptors the process may open
  AddressLimits per_address;
  uint32_t sweep_interval_ms = 1000;          // how often the limits above are checked
};

// The game port: accepts connections, splits their frames for the ServiceCore and sends its
// answers through a bounded queue per connection.
class GameServer final : public Outbox {
 public:
  GameServer(asio::io_context& io, Clock& clock, ConnectionLimits limits);
  ~GameServer() override;

  // Binds and listens; false with a reason on failure.
  Status Listen(const asio::ip::tcp::endpoint& endpoint);
  uint16_t Port() const;
  void Start(ServiceCore& core);

  void Send(int32_t conn, std::vector<uint8_t> body) override;
  // Closes once the frames already queued are written (or the flush limit passes), always later
  // on the event loop, never inside the caller's own iteration over users.
  void Close(int32_t conn) override;
  void Resume(int32_t conn) override;

  size_t ConnectionCount() const { return connections_.size(); }

 private:
  struct Connection {
    explicit Connection(asio::ip::tcp::socket s) : socket(std::move(s)) {}
    asio::ip::tcp::socket socket;
    int32_t number = 0;
    std::string address;
    bool counted_logged_in = false;
    bool held = false;  // its login is being checked: the rest of what it sent waits
    FrameSplitter splitter;
    std::array<uint8_t, 16384> read_buffer{};
    std::deque<std::vector<uint8_t>> queue;
    size_t queued_bytes = 0;
    size_t writing = 0;  // frames of the queue's front now being written
    TimeStamp opened = 0;
    TimeStamp last_read = 0;
    TimeStamp partial_since = 0;
    TimeStamp closing_since = 0;
    bool partial = false;
    bool closing = false;  // takes and reads nothing more; dropped once its queue is written
  };

  void Accept(asio::ip::tcp::socket socket);
  void Read(const std::shared_ptr<Connection>& connection);
  // Hands the whole frames read so far to the core; false when the connection closed or is held.
  bool Deliver(const std::shared_ptr<Connection>& connection);
  void NoteLogin(Connection& connection);
  void Write(const std::shared_ptr<Connection>& connection);
  // Closes at once, dropping whatever is still queued.
  void Abort(int32_t conn);
  void Drop(int32_t conn);
  void Sweep();

  asio::io_context& io_;
  Clock& clock_;
  ConnectionLimits limits_;
  asio::ip::tcp::acceptor acceptor_;
  AcceptLoop<asio::ip::tcp> accept_loop_{acceptor_};
  AddressQuota quota_;
  asio::steady_timer sweep_timer_;
  ServiceCore* core_ = nullptr;
  int32_t next_number_ = 1;
  std::map<int32_t, std::shared_ptr<Connection>> connections_;
};

}  // namespace wz::service
