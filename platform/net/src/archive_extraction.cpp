#include "platform/net/archive_extraction.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "platform/base/ascii_case.h"
#include "platform/base/install_paths.h"

namespace wz {

std::optional<std::vector<std::string>> SplitEntryName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return std::nullopt;
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view part = name.substr(start, end - start);
    start = end + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") return std::nullopt;
    for (const char c : part) {
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == ':') return std::nullopt;
    }
    parts.emplace_back(part);
  }
  if (parts.empty()) return std::nullopt;
  return parts;
}

namespace {

constexpr size_t kChunkBytes = 64 * 1024;
// Bytes unpacked per Poll: small enough that a click waits no longer than a blink.
constexpr uint64_t kBytesPerPoll = 1 << 20;

struct Entry {
  zip_uint64_t index = 0;
  std::string name;  // components joined by '/'
  bool folder = false;
  bool runnable = false;
  uint64_t size = 0;
};

bool IsFolderName(std::string_view name) {
  return !name.empty() && (name.back() == '/' || name.back() == '\\');
}

class ZipExtraction final : public Job {
 public:
  ZipExtraction(const std::filesystem::path& archive, const std::filesystem::path& folder,
                const std::string& write_last, const ExtractLimits& limits)
      : folder_(folder) {
    int error_code = 0;
    archive_ = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error_code);
    if (archive_ == nullptr) {
      zip_error_t error;
      zip_error_init_with_code(&error, error_code);
      Fail(JobFailure::kDamaged, "cannot open the archive " + archive.filename().string() + ": " +
           zip_error_strerror(&error));
      zip_error_fini(&error);
      return;
    }
    if (!CheckAll(limits)) return;
    // The entry to write last goes to the end, keeping the others in archive order.
    std::stable_partition(entries_.begin(), entries_.end(), [&](const Entry& entry) {
      return !EqualsIgnoringAsciiCase(entry.name, write_last);
    });
    std::string staging = (folder_ / ".unpack-XXXXXX").string();
    if (::mkdtemp(staging.data()) == nullptr) {
      Fail(JobFailure::kCannotWrite,
           "cannot write into " + folder_.string() + ": " + std::strerror(errno));
      return;
    }
    staging_ = staging;
  }

  ~ZipExtraction() override {
    CloseCurrent();
    if (archive_ != nullptr) zip_discard(archive_);
    RemoveStaging();
  }

  JobState Poll() override {
    if (state_ != JobState::kRunning) return state_;
    uint64_t budget = kBytesPerPoll;
    while (next_ < entries_.size() && budget > 0 && state_ == JobState::kRunning) {
      budget -= std::min(budget, StageSome(budget));
    }
    if (state_ == JobState::kRunning && next_ == entries_.size()) Commit();
    return state_;
  }

  JobProgress Progress() const override { return {staged_bytes_, total_bytes_}; }
  const std::string& Error() const override { return error_; }
  JobFailure Failure() const override { return failure_; }

  void Cancel() override {
    if (state_ != JobState::kRunning) return;
    CloseCurrent();
    RemoveStaging();
    state_ = JobState::kCancelled;
    failure_ = JobFailure::kCancelled;
    error_ = "cancelled";
  }

 private:
  bool CheckAll(const ExtractLimits& limits) {
    const long limit = ::pathconf(folder_.c_str(), _PC_NAME_MAX);
    const size_t name_max = limit > 0 ? static_cast<size_t>(limit) : size_t{255};
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    if (count < 0 || static_cast<uint64_t>(count) > limits.max_entries) {
      return Fail(JobFailure::kRefusedArchive, "the archive holds too many entries");
    }
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
      zip_stat_t stat;
      zip_stat_init(&stat);
      if (zip_stat_index(archive_, i, ZIP_FL_ENC_RAW, &stat) != 0 || stat.name == nullptr) {
        return Fail(JobFailure::kDamaged, "the archive's directory is damaged");
      }
      const std::string raw = stat.name;
      const auto parts = SplitEntryName(raw);
      if (!parts) {
        return Fail(JobFailure::kRefusedArchive,
                    "the archive holds a name that leaves its folder: " + raw);
      }
      for (const auto& part : *parts) {
        if (part.size() > name_max) {
          return Fail(JobFailure::kCannotWrite,
                      "the archive holds a name too long for this file system: " + raw);
        }
      }
      if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
        return Fail(JobFailure::kRefusedArchive, "the archive holds an encrypted entry: " + raw);
      }
      if ((stat.valid & ZIP_STAT_COMP_METHOD) &&
          !zip_compression_method_supported(stat.comp_method, 0)) {
        return Fail(JobFailure::kDamaged, "the archive uses an unknown compression: " + raw);
      }
      zip_uint8_t system = 0;
      zip_uint32_t attributes = 0;
      zip_file_get_external_attributes(archive_, i, 0, &system, &attributes);
      Entry entry;
      entry.index = i;
      entry.folder = IsFolderName(raw);
      if (system == ZIP_OPSYS_UNIX) {
        const mode_t mode = attributes >> 16;
        const mode_t type = mode & S_IFMT;
        if (type == S_IFDIR) entry.folder = true;
        if (type != 0 && type != S_IFREG && type != S_IFDIR) {
          return Fail(JobFailure::kRefusedArchive,
                      "the archive holds a link or special file: " + raw);
        }
        entry.runnable = (mode & 0111) != 0;
      }
      entry.size = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
      if (entry.size > limits.max_entry_bytes)
        return Fail(JobFailure::kRefusedArchive, "the archive holds too large a file: " + raw);
      total_bytes_ += entry.size;
      if (total_bytes_ > limits.max_total_bytes) {
        return Fail(JobFailure::kRefusedArchive, "the archive unpacks too large");
      }
      for (const auto& part : *parts) {
        if (!entry.name.empty()) entry.name += '/';
        entry.name += part;
      }
      entries_.push_back(std::move(entry));
    }
    return true;
  }

  // Unpacks up to `budget` bytes of the current entry into the staging folder; returns the bytes.
  uint64_t StageSome(uint64_t budget) {
    const Entry& entry = entries_[next_];
    if (entry.folder) {
      ++next_;
      return 0;
    }
    if (current_ == nullptr) {
      current_ = zip_fopen_index(archive_, entry.index, 0);
      const auto staged = StagedPath(next_);
      out_fd_ = ::open(staged.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      current_bytes_ = 0;
      if (current_ == nullptr || out_fd_ < 0) {
        Fail(JobFailure::kCannotWrite, "cannot unpack " + entry.name);
        return 0;
      }
    }
    std::array<char, kChunkBytes> buffer;
    uint64_t moved = 0;
    while (moved < budget) {
      const zip_int64_t n = zip_fread(current_, buffer.data(), buffer.size());
      if (n < 0) {
        Fail(JobFailure::kDamaged, "the archive is damaged at " + entry.name + ": " +
             zip_error_strerror(zip_file_get_error(current_)));
        return moved;
      }
      if (n == 0) {
        CloseCurrent();
        ++next_;
        return moved;
      }
      current_bytes_ += static_cast<uint64_t>(n);
      if (current_bytes_ > entry.size) {
        Fail(JobFailure::kDamaged, "the archive is damaged at " + entry.name);
        return moved;
      }
      if (!WriteAll(buffer.data(), static_cast<size_t>(n))) {
        Fail(JobFailure::kCannotWrite, "cannot unpack " + entry.name + ": " + std::strerror(errno));
        return moved;
      }
      moved += static_cast<uint64_t>(n);
      staged_bytes_ += static_cast<uint64_t>(n);
    }
    return moved;
  }

  bool WriteAll(const char* data, size_t size) {
    size_t written = 0;
    while (written < size) {
      const ssize_t n = ::write(out_fd_, data + written, size - written);
      if (n < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      written += static_cast<size_t>(n);
    }
    return true;
  }

  // Moves every staged file into place, each file it replaces kept aside in the staging folder.
  // A move that fails (a name too long for the file system, a file where a folder must go) puts
  // every kept file back and removes what was placed, so the folder is as it was.
  void Commit() {
    const InstallPaths paths(folder_);
    for (size_t i = 0; i < entries_.size(); ++i) {
      const Entry& entry = entries_[i];
      const auto target = paths.ResolveForWrite(entry.name);
      if (!target) {
        // Its name passed the checks, so the path is too long here or a link leads out.
        FailCommit("cannot write " + entry.name + ": its path is too long or leads out of " +
                   folder_.string());
        return;
      }
      std::error_code ec;
      if (entry.folder) {
        MakeFolders(paths.Root(), *target, ec);
      } else {
        MakeFolders(paths.Root(), target->parent_path(), ec);
        if (!ec) Place(i, *target, ec);
      }
      if (ec) {
        FailCommit("cannot write " + entry.name + ": " + ec.message());
        return;
      }
    }
    RemoveStaging();
    state_ = JobState::kDone;
  }

  // Makes every missing folder from the install folder down to `folder`, noting each for the undo.
  void MakeFolders(const std::filesystem::path& root, const std::filesystem::path& folder,
                   std::error_code& ec) {
    std::filesystem::path current = root;
    for (const auto& part : folder.lexically_relative(root)) {
      if (part.empty() || part == ".") continue;
      current /= part;
      const auto status = std::filesystem::status(current, ec);
      if (std::filesystem::is_directory(status)) continue;
      if (std::filesystem::exists(status)) {
        ec = std::make_error_code(std::errc::not_a_directory);
        return;
      }
      if (!std::filesystem::create_directory(current, ec)) {
        if (!ec) ec = std::make_error_code(std::errc::file_exists);
        return;
      }
      made_folders_.push_back(current);
    }
  }

  void Place(size_t i, const std::filesystem::path& target, std::error_code& ec) {
    const auto staged = StagedPath(i);
    if (entries_[i].runnable) ::chmod(staged.c_str(), 0755);
    std::filesystem::path kept;
    const auto status = std::filesystem::symlink_status(target, ec);
    ec.clear();
    if (std::filesystem::is_directory(status)) {
      ec = std::make_error_code(std::errc::is_a_directory);
      return;
    }
    if (std::filesystem::exists(status)) {
      kept = staging_ / ("kept-" + std::to_string(i));
      std::filesystem::rename(target, kept, ec);
      if (ec) return;
    }
    std::filesystem::rename(staged, target, ec);
    if (ec) {
      std::error_code ignored;
      if (!kept.empty()) std::filesystem::rename(kept, target, ignored);
      return;
    }
    placed_.push_back({target, kept});
  }

  // Undoes the moves made so far, the last first.
  void FailCommit(std::string reason) {
    std::filesystem::path not_restored;
    for (auto it = placed_.rbegin(); it != placed_.rend(); ++it) {
      std::error_code ec;
      std::filesystem::remove(it->target, ec);
      if (it->kept.empty()) continue;
      std::filesystem::rename(it->kept, it->target, ec);
      if (ec && not_restored.empty()) not_restored = it->target;
    }
    for (auto it = made_folders_.rbegin(); it != made_folders_.rend(); ++it) {
      std::error_code ignored;
      std::filesystem::remove(*it, ignored);
    }
    placed_.clear();
    made_folders_.clear();
    if (!not_restored.empty()) {
      // The earlier file stays where it was kept, never removed with the staging folder.
      reason += "; the earlier " + not_restored.string() + " is kept in " + staging_.string();
      staging_.clear();
    }
    Fail(JobFailure::kCannotWrite, std::move(reason));
  }

  std::filesystem::path StagedPath(size_t i) const { return staging_ / std::to_string(i); }

  void CloseCurrent() {
    if (current_ != nullptr) zip_fclose(current_);
    current_ = nullptr;
    if (out_fd_ >= 0) ::close(out_fd_);
    out_fd_ = -1;
  }

  void RemoveStaging() {
    if (staging_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(staging_, ec);
    staging_.clear();
  }

  bool Fail(JobFailure kind, std::string reason) {
    failure_ = kind;
    CloseCurrent();
    RemoveStaging();
    error_ = std::move(reason);
    state_ = JobState::kFailed;
    return false;
  }

  std::filesystem::path folder_;
  std::filesystem::path staging_;
  zip_t* archive_ = nullptr;
  std::vector<Entry> entries_;
  // What the commit did so far: each file placed with the one it replaced, each folder made.
  struct Placed {
    std::filesystem::path target;
    std::filesystem::path kept;  // empty when nothing was replaced
  };
  std::vector<Placed> placed_;
  std::vector<std::filesystem::path> made_folders_;
  size_t next_ = 0;
  zip_file_t* current_ = nullptr;
  int out_fd_ = -1;
  uint64_t current_bytes_ = 0;
  uint64_t staged_bytes_ = 0;
  uint64_t total_bytes_ = 0;
  JobState state_ = JobState::kRunning;
  JobFailure failure_ = JobFailure::kNone;
  std::string error_;
};

}  // namespace

std::unique_ptr<Job> StartExtraction(const std::filesystem::path& archive,
                                     const std::filesystem::path& folder,
                                     const std::string& write_last, const ExtractLimits& limits) {
  return std::make_unique<ZipExtraction>(archive, folder, write_last, limits);
}

}  // namespace wz
