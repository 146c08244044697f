#include "platform/registry/registry_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/base/files.h"
#include "platform/registry/registry_file.h"

namespace wz {

namespace {

// A registry file never comes near this; a larger one is refused rather than loaded.
constexpr size_t kMaxRegistryFileBytes = size_t{16} << 20;

// An flock on the root's lock file, released when it goes out of scope.
class FileLock {
 public:
  FileLock(const std::filesystem::path& path, bool exclusive) {
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) return;
    while (::flock(fd_, exclusive ? LOCK_EX : LOCK_SH) != 0) {
      if (errno != EINTR) {
        ::close(fd_);
        fd_ = -1;
        return;
      }
    }
  }
  ~FileLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// The tree in the root's file; an empty tree when there is no file yet.
std::optional<RegistryTree> LoadTree(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return ec ? std::nullopt : std::optional(RegistryTree{});
  const auto bytes = ReadFileBytes(file, kMaxRegistryFileBytes);
  if (!bytes) return std::nullopt;
  return ParseRegistryFile(
      std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

bool EnsureFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return false;
  ::chmod(folder.c_str(), 0700);
  return true;
}

}  // namespace

std::optional<RegistryRoot> RegistryRootByName(std::string_view name) {
  for (size_t i = 0; i < kRegistryRootNames.size(); ++i) {
    if (kRegistryRootNames[i] == name) return static_cast<RegistryRoot>(i);
  }
  return std::nullopt;
}

std::string_view RegistryRootName(RegistryRoot root) {
  return kRegistryRootNames[static_cast<size_t>(root)];
}

RegistryStore::RegistryStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path RegistryStore::DefaultFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path base;
  if (config != nullptr && config[0] == '/') {
    base = config;
  } else {
    const char* home = std::getenv("HOME");
    base = std::filesystem::path(home != nullptr ? home : "/") / ".config";
  }
  return base / "tarvel" / "registry";
}

std::filesystem::path RegistryStore::FileOf(RegistryRoot root) const {
  return folder_ / (std::string(RegistryRootName(root)) + ".reg");
}

RegistryStatus RegistryStore::KeyExists(RegistryRoot root, std::string_view key) const {
  const auto path = NormalizeKeyPath(key);
  if (!path) return RegistryStatus::kInvalid;
  std::error_code ec;
  if (!std::filesystem::exists(folder_, ec)) return RegistryStatus::kNotFound;
  const FileLock lock(FileOf(root).string() + ".lock", false);
  if (!lock.Held()) return RegistryStatus::kIoError;
  const auto tree = LoadTree(FileOf(root));
  if (!tree) return RegistryStatus::kIoError;
  return tree->HasKey(*path) ? RegistryStatus::kOk : RegistryStatus::kNotFound;
}

RegistryStatus RegistryStore::ReadValue(RegistryRoot root, std::string_view key,
                                        std::string_view name, RegistryValue& out) const {
  const auto path = NormalizeKeyPath(key);
  if (!path || !IsValidValueName(name)) return RegistryStatus::kInvalid;
  std::error_code ec;
  if (!std::filesystem::exists(folder_, ec)) return RegistryStatus::kNotFound;
  const FileLock lock(FileOf(root).string() + ".lock", false);
  if (!lock.Held()) return RegistryStatus::kIoError;
  const auto tree = LoadTree(FileOf(root));
  if (!tree) return RegistryStatus::kIoError;
  const auto* value = tree->FindValue(*path, name);
  if (value == nullptr) return RegistryStatus::kNotFound;
  out = value->value;
  return RegistryStatus::kOk;
}

namespace {

template <typename Change>
RegistryStatus Modify(const std::filesystem::path& folder, const std::filesystem::path& file,
                      Change change) {
  if (!EnsureFolder(folder)) return RegistryStatus::kIoError;
  const FileLock lock(file.string() + ".lock", true);
  if (!lock.Held()) return RegistryStatus::kIoError;
  auto tree = LoadTree(file);
  if (!tree) return RegistryStatus::kIoError;
  const RegistryStatus status = change(*tree);
  if (status != RegistryStatus::kOk) return status;
  return WriteFileAtomic(file, WriteRegistryFile(*tree)) ? RegistryStatus::kOk
                                                         : RegistryStatus::kIoError;
}

}  // namespace

RegistryStatus RegistryStore::CreateKey(RegistryRoot root, std::string_view key) {
  const auto path = NormalizeKeyPath(key);
  if (!path) return RegistryStatus::kInvalid;
  return Modify(folder_, FileOf(root), [&](RegistryTree& tree) {
    tree.CreateKey(*path);
    return RegistryStatus::kOk;
  });
}

RegistryStatus RegistryStore::WriteValue(RegistryRoot root, std::string_view key,
                                         std::string_view name, const RegistryValue& value) {
  const auto path = NormalizeKeyPath(key);
  if (!path || !IsValidValueName(name)) return RegistryStatus::kInvalid;
  return Modify(folder_, FileOf(root), [&](RegistryTree& tree) {
    return tree.SetValue(*path, name, value) ? RegistryStatus::kOk : RegistryStatus::kNotFound;
  });
}

RegistryStatus RegistryStore::DeleteKey(RegistryRoot root, std::string_view key) {
  const auto path = NormalizeKeyPath(key);
  if (!path) return RegistryStatus::kInvalid;
  return Modify(folder_, FileOf(root), [&](RegistryTree& tree) {
    tree.DeleteKey(*path);
    return RegistryStatus::kOk;
  });
}

}  // namespace wz
