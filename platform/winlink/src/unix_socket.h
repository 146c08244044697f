#pragma once

#include <sys/un.h>

#include <filesystem>

namespace wz {

sockaddr_un AddressOf(const std::filesystem::path& path);

// True when the process at the other end of a connected socket runs as this process's user.
bool PeerIsSameUser(int fd);

enum class ConnectAttempt {
  kConnected,  // the window took the connection
  kBusy,       // a window listens but its backlog is full: it exists, try again later
  kNoWindow,   // nothing listens at that path
};

// Connects to the window listening at `path` without ever blocking; on kConnected `*fd` is a
// non-blocking connected socket of the caller's.
ConnectAttempt ConnectWithoutWaiting(const std::filesystem::path& path, int* fd);

}  // namespace wz
