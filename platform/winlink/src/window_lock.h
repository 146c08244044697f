#pragma once

#include <filesystem>

namespace wz {

// Which program owns a window name, and whether its window takes messages yet, both told by write
// locks on the name's lock file: byte 0 is held by the owner from before its socket listens until
// its window closes or its process ends; byte 1 from once its socket listens. An open-file-
// description lock can be asked about without being taken, so looking for a window touches neither
// the locks nor the window's socket, and a window that is found can be sent to at once.
std::filesystem::path WindowLockPath(const std::filesystem::path& socket_path);

// Takes the name's lock on `fd` (the lock file, opened for writing) unless another program holds it.
bool TakeWindowLock(int fd);

// Says, on the lock file `fd` whose name's lock this program holds, that its socket now listens.
bool MarkWindowListening(int fd);

// True while a program's window at `socket_path` listens.
bool WindowLockHeld(const std::filesystem::path& socket_path);

}  // namespace wz
