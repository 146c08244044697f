#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/base/clock.h"
#include "platform/base/result.h"
#include "platform/winlink/endpoint_directory.h"

namespace wz {

// A message that arrived at a window: a copy-data block, or the request to close the window.
struct LinkMessage {
  enum class Kind : uint8_t { kCopyData = 1, kClose = 2 };
  Kind kind = Kind::kCopyData;
  std::vector<uint8_t> data;
};

enum class SendResult {
  kDelivered,  // the receiver's handler has taken the message
  kNoWindow,   // no window of that name answers
  kTimedOut,   // the receiver did not take it in time: it counts as gone
  kRefused,    // the receiver belongs to another user, or the message is too large
};

enum class CreateResult { kCreated, kAlreadyRunning, kFailed };

// A window that other programs of the same user and install folder find by class and caption, and
// send synchronous copy-data messages to. It lives on one thread: the owner polls PollFd() for
// readability and calls DispatchPending(), which hands every waiting message to the handler and
// answers it. A send waits for that answer; while it waits, messages sent to this window are
// handled too, so two windows that send to each other at once never deadlock.
class WindowEndpoint {
 public:
  using Handler = std::function<void(const LinkMessage&)>;

  static constexpr uint32_t kDefaultReplyTimeoutMs = 5000;
  static constexpr size_t kMaxMessageBytes = 1 << 20;

  // The window, or a failure that says why; `outcome` tells a second instance of a running
  // program (kAlreadyRunning) from a window that cannot be made.
  static Result<std::unique_ptr<WindowEndpoint>> Create(const EndpointDirectory& directory,
                                                        const WindowName& name,
                                                        CreateResult* outcome);
  ~WindowEndpoint();
  WindowEndpoint(const WindowEndpoint&) = delete;
  WindowEndpoint& operator=(const WindowEndpoint&) = delete;

  void SetHandler(Handler handler) { handler_ = std::move(handler); }
  void SetReplyTimeoutMs(uint32_t ms) { reply_timeout_ms_ = ms; }
  // The clock that times the answer limit; the system clock unless set. A send waits for its
  // answer in steps of kAnswerWaitStepMs slept on this clock.
  void SetClock(Clock& clock) { clock_ = &clock; }
  static constexpr uint32_t kAnswerWaitStepMs = 1;

  // Readable when messages wait for DispatchPending.
  int PollFd() const { return epoll_fd_; }
  // Takes every message that waits now, without blocking.
  void DispatchPending();

  SendResult SendCopyData(const WindowName& target, std::span<const uint8_t> data);
  SendResult SendClose(const WindowName& target);

 private:

  WindowEndpoint(const EndpointDirectory& directory, int lock_fd, int listen_fd, int epoll_fd);
  SendResult Send(const WindowName& target, LinkMessage::Kind kind, std::span<const uint8_t> data);
  SendResult SendOn(int fd, LinkMessage::Kind kind, std::span<const uint8_t> data);
  void AcceptAll();
  void ServeConnection(uint64_t id);
  void CloseIncoming(uint64_t id);
  void CloseOutgoing(const std::string& path);

  EndpointDirectory directory_;
  int lock_fd_;
  int listen_fd_;
  int epoll_fd_;
  uint32_t reply_timeout_ms_ = kDefaultReplyTimeoutMs;
  SystemClock system_clock_;
  Clock* clock_ = &system_clock_;
  Handler handler_;
  uint64_t next_id_ = 1;
  std::map<uint64_t, int> incoming_;        // connection id -> fd
  std::map<std::string, int> outgoing_;     // socket path -> fd
};

// True while a window of that name is open (finding a window by class and caption). The look asks
// who holds the name and never connects: it never waits, and a window too busy to take
// connections exists all the same, its queue of connections untouched by the looks.
bool WindowExists(const EndpointDirectory& directory, const WindowName& name);

}  // namespace wz
