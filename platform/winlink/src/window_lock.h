#pragma once

#include <filesystem>

namespace wz {

// Which program owns a window name: the one holding the write lock of the name's lock file, from
// before its socket listens until its window closes or its process ends. An open-file-description
// lock can be asked about without being taken, so looking for a window touches neither the lock
// nor the window's socket.
std::filesystem::path WindowLockPath(const std::filesystem::path& socket_path);

// Takes the lock on `fd` (the lock file, opened for writing) unless another program holds it.
bool TakeWindowLock(int fd);

// True while a program holds the lock of the window at `socket_path`.
bool WindowLockHeld(const std::filesystem::path& socket_path);

}  // namespace wz
