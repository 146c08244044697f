#pragma once

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <asio.hpp>

#include <cerrno>
#include <chrono>
#include <functional>
#include <utility>

namespace wz::service {

// Accepts connections one after another and hands each to a handler. When the process runs out
// of descriptors, the waiting connection would stay queued and every new try fail at once: a
// spare descriptor is given up to take that connection and close it, and accepting pauses a
// moment, so that the loop never spins and the players already connected go on being answered.
template <typename Protocol>
class AcceptLoop {
 public:
  using Socket = typename Protocol::socket;
  using Acceptor = asio::basic_socket_acceptor<Protocol>;
  using Handler = std::function<void(Socket)>;

  explicit AcceptLoop(Acceptor& acceptor)
      : acceptor_(acceptor), pause_(acceptor.get_executor()) {}
  ~AcceptLoop() {
    if (spare_ >= 0) ::close(spare_);
  }
  AcceptLoop(const AcceptLoop&) = delete;
  AcceptLoop& operator=(const AcceptLoop&) = delete;

  void Start(Handler handler) {
    handler_ = std::move(handler);
    OpenSpare();
    asio::error_code ignored;
    acceptor_.native_non_blocking(true, ignored);
    Next();
  }

 private:
  static bool OutOfDescriptors(const asio::error_code& ec) {
    if (ec.category() != asio::system_category()) return false;
    const int code = ec.value();
    return code == EMFILE || code == ENFILE || code == ENOBUFS || code == ENOMEM;
  }

  void OpenSpare() {
    if (spare_ < 0) spare_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  }

  // Takes the connection at the head of the queue with the spare descriptor and closes it.
  void Shed() {
    if (spare_ >= 0) {
      ::close(spare_);
      spare_ = -1;
    }
    const int taken = ::accept4(acceptor_.native_handle(), nullptr, nullptr, SOCK_CLOEXEC);
    if (taken >= 0) ::close(taken);
    OpenSpare();
  }

  void Next() {
    acceptor_.async_accept([this](const asio::error_code& ec, Socket socket) {
      if (ec == asio::error::operation_aborted) return;
      if (!ec) {
        handler_(std::move(socket));
        Next();
        return;
      }
      const bool short_of_descriptors = OutOfDescriptors(ec);
      if (short_of_descriptors) Shed();
      pause_.expires_after(std::chrono::milliseconds(short_of_descriptors ? 100 : 10));
      pause_.async_wait([this](const asio::error_code& wait_ec) {
        if (!wait_ec) Next();
      });
    });
  }

  Acceptor& acceptor_;
  asio::steady_timer pause_;
  Handler handler_;
  int spare_ = -1;
};

}  // namespace wz::service
