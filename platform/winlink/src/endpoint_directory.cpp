#include "platform/winlink/endpoint_directory.h"

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace wz {

namespace fs = std::filesystem;

namespace {

// Makes `dir` if needed and checks that it is a real folder of ours that no one else can enter.
Status EnsurePrivateDirectory(const fs::path& dir) {
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
    return Status::Failure("cannot create " + dir.string() + ": " + std::strerror(errno));
  }
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
    return Status::Failure(dir.string() + " is not a folder owned by this user");
  }
  if ((st.st_mode & 0777) != 0700 && ::chmod(dir.c_str(), 0700) != 0) {
    return Status::Failure("cannot make " + dir.string() + " private");
  }
  return Status::Success();
}

bool IsSafeNamePart(const std::string& part) {
  return !part.empty() && part.find('/') == std::string::npos &&
         part.find('\0') == std::string::npos && part != "." && part != "..";
}

}  // namespace

std::string InstallNamespace(const fs::path& install_root) {
  std::error_code ec;
  fs::path canonical = fs::weakly_canonical(install_root, ec);
  if (ec) canonical = fs::absolute(install_root, ec).lexically_normal();
  if (!canonical.has_filename()) canonical = canonical.parent_path();
  // FNV-1a, 64 bits; 12 hex digits keep socket paths short.
  uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : canonical.string()) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  char text[17];
  std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(hash));
  return std::string(text, 12);
}

Result<EndpointDirectory> EndpointDirectory::ForInstall(const fs::path& install_root) {
  fs::path base;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/') {
    base = fs::path(runtime) / "tarvel";
  } else {
    base = fs::path("/tmp") / ("tarvel-" + std::to_string(::geteuid()));
  }
  if (const Status made = EnsurePrivateDirectory(base); !made) {
    return Result<EndpointDirectory>::Failure(made.Error());
  }
  const fs::path directory = base / InstallNamespace(install_root);
  if (const Status made = EnsurePrivateDirectory(directory); !made) {
    return Result<EndpointDirectory>::Failure(made.Error());
  }
  return EndpointDirectory(directory);
}

std::optional<fs::path> EndpointDirectory::SocketPath(const WindowName& name) const {
  if (!IsSafeNamePart(name.class_name) || name.caption.find('/') != std::string::npos ||
      name.caption.find('\0') != std::string::npos) {
    return std::nullopt;
  }
  fs::path path = directory_ / (name.class_name + "." + name.caption);
  if (path.native().size() >= sizeof(sockaddr_un{}.sun_path)) return std::nullopt;
  return path;
}

}  // namespace wz
