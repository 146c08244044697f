#include "net/game_server.h"

#include <utility>

#include "net/peer_address.h"
#include "net/tcp_listen.h"
#include "protocol/lobby/login_records.h"
#include "service/login_result.h"

namespace wz::service {

GameServer::GameServer(asio::io_context& io, Clock& clock, ConnectionLimits limits)
    : io_(io),
      clock_(clock),
      limits_(limits),
      acceptor_(io),
      quota_(limits.per_address),
      sweep_timer_(io) {}

GameServer::~GameServer() = default;

Status GameServer::Listen(const asio::ip::tcp::endpoint& endpoint) {
  return ListenTcp(acceptor_, endpoint, "game");
}

uint16_t GameServer::Port() const {
  asio::error_code ec;
  return acceptor_.local_endpoint(ec).port();
}

void GameServer::Start(ServiceCore& core) {
  core_ = &core;
  accept_loop_.Start([this](asio::ip::tcp::socket socket) { Accept(std::move(socket)); });
  Sweep();
}

namespace {

// A connection the service cannot take is told so in the login answer its client waits for (the
// server is busy: choose another), then closed. The answer fits any socket buffer at once.
void TurnAway(asio::ip::tcp::socket& socket) {
  LoginAnswer busy;
  busy.result = LOGIN_SERVER_BUSY;
  static const std::vector<uint8_t> frame = *EncodeFrame(EncodeLoginAnswer(busy));
  asio::error_code ignored;
  socket.non_blocking(true, ignored);
  socket.write_some(asio::buffer(frame), ignored);
}

}  // namespace

void GameServer::Accept(asio::ip::tcp::socket socket) {
  asio::error_code ec;
  const asio::ip::tcp::endpoint peer = socket.remote_endpoint(ec);
  if (ec) return;
  std::string address = PeerAddressKey(peer.address());
  if (connections_.size() >= limits_.max_connections || !quota_.Open(address)) {
    TurnAway(socket);
    return;
  }
  socket.set_option(asio::ip::tcp::no_delay(true), ec);
  auto connection = std::make_shared<Connection>(std::move(socket));
  connection->number = next_number_++;
  connection->address = std::move(address);
  connection->opened = connection->last_read = clock_.TimeMs();
  connections_.emplace(connection->number, connection);
  core_->OnOpened(connection->number, connection->address);
  Read(connection);
}

void GameServer::Read(const std::shared_ptr<Connection>& connection) {
  connection->socket.async_read_some(
      asio::buffer(connection->read_buffer),
      [this, connection](const asio::error_code& ec, size_t count) {
        if (connection->closing) return;
        if (ec) {
          Drop(connection->number);
          return;
        }
        connection->last_read = clock_.TimeMs();
        connection->splitter.Append(std::span(connection->read_buffer).first(count));
        if (Deliver(connection)) Read(connection);
      });
}

bool GameServer::Deliver(const std::shared_ptr<Connection>& connection) {
  const TimeStamp now = clock_.TimeMs();
  bool delivered = false;
  while (const std::optional<std::span<const uint8_t>> body = connection->splitter.Next()) {
    core_->OnBody(connection->number, *body);
    if (connection->closing) return false;
    delivered = true;
    if (core_->Waiting(connection->number)) {
      connection->held = true;
      return false;
    }
  }
  // The frame deadline runs from the first byte of the frame still incomplete.
  const bool partial = connection->splitter.BufferedBytes() > 0;
  if (partial && (delivered || !connection->partial)) connection->partial_since = now;
  connection->partial = partial;
  return true;
}

void GameServer::NoteLogin(Connection& connection) {
  if (connection.counted_logged_in || !core_->IsLoggedIn(connection.number)) return;
  connection.counted_logged_in = true;
  quota_.LoggedIn(connection.address);
}

void GameServer::Resume(int32_t conn) {
  const auto found = connections_.find(conn);
  if (found == connections_.end()) return;
  const std::shared_ptr<Connection> connection = found->second;
  NoteLogin(*connection);
  if (!connection->held || connection->closing) return;
  connection->held = false;
  // It was waiting on the service, not idle: its idle time starts now.
  connection->last_read = clock_.TimeMs();
  // Reading goes on later on the loop, never inside the core's own answer.
  asio::post(io_, [this, connection] {
    if (!connection->closing && !connection->held && Deliver(connection)) Read(connection);
  });
}

void GameServer::Send(int32_t conn, std::vector<uint8_t> body) {
  const auto found = connections_.find(conn);
  if (found == connections_.end() || found->second->closing) return;
  const std::shared_ptr<Connection>& connection = found->second;
  std::optional<std::vector<uint8_t>> frame = EncodeFrame(body);
  if (!frame) return;
  if (connection->queued_bytes + frame->size() > limits_.max_queued_bytes) {
    Abort(conn);
    return;
  }
  connection->queued_bytes += frame->size();
  connection->queue.push_back(std::move(*frame));
  if (connection->writing == 0) Write(connection);
}

void GameServer::Write(const std::shared_ptr<Connection>& connection) {
  constexpr size_t kMaxFramesPerWrite = 64;
  std::vector<asio::const_buffer> buffers;
  for (size_t i = 0; i < connection->queue.size() && i < kMaxFramesPerWrite; ++i) {
    buffers.push_back(asio::buffer(connection->queue[i]));
  }
  connection->writing = buffers.size();
  asio::async_write(connection->socket, buffers,
                    [this, connection](const asio::error_code& ec, size_t) {
                      if (ec) {
                        Drop(connection->number);
                        return;
                      }
                      for (size_t i = 0; i < connection->writing; ++i) {
                        connection->queued_bytes -= connection->queue.front().size();
                        connection->queue.pop_front();
                      }
                      connection->writing = 0;
                      if (!connection->queue.empty()) {
                        Write(connection);
                      } else if (connection->closing) {
                        Drop(connection->number);
                      }
                    });
}

void GameServer::Close(int32_t conn) {
  const auto found = connections_.find(conn);
  if (found == connections_.end() || found->second->closing) return;
  found->second->closing = true;
  found->second->closing_since = clock_.TimeMs();
  if (found->second->writing == 0) asio::post(io_, [this, conn] { Drop(conn); });
}

void GameServer::Abort(int32_t conn) {
  const auto found = connections_.find(conn);
  if (found == connections_.end()) return;
  found->second->closing = true;
  asio::post(io_, [this, conn] { Drop(conn); });
}

void GameServer::Drop(int32_t conn) {
  const auto found = connections_.find(conn);
  if (found == connections_.end()) return;
  const std::shared_ptr<Connection> connection = found->second;
  connections_.erase(found);
  connection->closing = true;
  quota_.Closed(connection->address, connection->counted_logged_in);
  asio::error_code ignored;
  connection->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  connection->socket.close(ignored);
  core_->OnClosed(conn);
}

void GameServer::Sweep() {
  const TimeStamp now = clock_.TimeMs();
  for (const auto& [number, connection] : connections_) {
    if (connection->closing) {
      if (HasElapsed(now, connection->closing_since, limits_.flush_limit_ms)) Abort(number);
      continue;
    }
    // A login whose password waits its turn to be checked is neither late nor idle: its client
    // has sent it and waits for the answer, however long a storm of logins makes it wait.
    const bool login_late = !core_->IsLoggedIn(number) && !connection->held &&
                            HasElapsed(now, connection->opened, limits_.login_deadline_ms);
    const bool idle =
        !connection->held && HasElapsed(now, connection->last_read, limits_.idle_limit_ms);
    const bool frame_late =
        connection->partial && HasElapsed(now, connection->partial_since, limits_.frame_deadline_ms);
    if (login_late || idle || frame_late) Close(number);
  }
  core_->ExpireRooms();
  sweep_timer_.expires_after(std::chrono::milliseconds(limits_.sweep_interval_ms));
  sweep_timer_.async_wait([this](const asio::error_code& ec) {
    if (!ec) Sweep();
  });
}

}  // namespace wz::service
