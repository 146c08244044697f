#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>

#include "platform/winlink/endpoint_directory.h"

namespace wz {

// The variable by which a program names itself (its process number, in decimal) in the
// environment of a program it starts: the started program then knows which window started it.
inline constexpr char kStarterProcessVariable[] = "WZ_CLIENT_PID";

// Watches another program's window for the moment that program has certainly gone: its process
// ended (watched through a pidfd of the window's owner, known from the connection's peer
// credentials) or its window closed (the watch's own connection to it hung up). A window that is
// merely slow to answer, even for minutes, is never taken for gone, and no look ever blocks.
class WindowWatch {
 public:
  // Starts watching the window of that name. A window too busy to take the connection at once is
  // connected on a later look. Null when no window of that name listens.
  static std::unique_ptr<WindowWatch> Open(const EndpointDirectory& directory,
                                           const WindowName& name);
  ~WindowWatch();
  WindowWatch(const WindowWatch&) = delete;
  WindowWatch& operator=(const WindowWatch&) = delete;

  // True from the look that finds the program gone on. Never blocks.
  bool Gone();

  // The process that owns the window, once the watch's connection has been taken; nothing while
  // the window is too busy to take it.
  std::optional<pid_t> Owner() const { return owner_; }

 private:
  WindowWatch(std::filesystem::path socket_path, int connection_fd, bool connected);
  // Completes a connection that the window's backlog held back; false when no window listens.
  bool FinishConnecting();
  // Learns the window's owner from the connection and opens a pidfd on it.
  void WatchOwnerProcess();

  std::filesystem::path socket_path_;
  int connection_fd_;
  bool connected_;
  std::optional<pid_t> owner_;
  int owner_pidfd_ = -1;
  bool gone_ = false;
};

}  // namespace wz
