#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/result.h"

namespace wz {

// The class and caption by which one program finds another's window.
struct WindowName {
  std::string class_name;
  std::string caption;
};

// The folder that holds the window endpoints of one install folder. It is private to the user
// (mode 0700) and named after a short hash of the install folder's canonical path, so two install
// folders on one machine behave like two machines: $XDG_RUNTIME_DIR/tarvel/<hash>/, or
// /tmp/tarvel-<uid>/<hash>/ without a runtime folder.
class EndpointDirectory {
 public:
  // A failure when the folder cannot be made private to this user.
  static Result<EndpointDirectory> ForInstall(const std::filesystem::path& install_root);
  // A directory the caller has made and owns (tests).
  explicit EndpointDirectory(std::filesystem::path directory) : directory_(std::move(directory)) {}

  const std::filesystem::path& Directory() const { return directory_; }

  // The socket path of a window; empty when the name could leave the folder or is too long for
  // a socket address.
  std::optional<std::filesystem::path> SocketPath(const WindowName& name) const;

 private:
  std::filesystem::path directory_;
};

// A short, stable hash of the install folder's canonical path.
std::string InstallNamespace(const std::filesystem::path& install_root);

}  // namespace wz
