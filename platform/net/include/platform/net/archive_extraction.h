#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/job.h"

namespace wz {

struct ExtractLimits {
  size_t max_entries = 20000;
  uint64_t max_entry_bytes = uint64_t{512} << 20;
  uint64_t max_total_bytes = uint64_t{2} << 30;
};

// The components of an entry name of an archive made on the original platform ('\' and '/' both
// separate; a trailing separator marks a folder). Empty optional for a name that must never be
// unpacked: empty, absolute, with a drive letter or any ':', a ".." component or a control
// character.
std::optional<std::vector<std::string>> SplitEntryName(std::string_view name);

// Unpacks a zip archive over a folder through libzip. The whole archive is checked before
// anything is written (names as above and within the file system's name length, no links or
// other special files, no encryption, sizes within the limits); then every entry is unpacked
// into a staging folder beside the target with its CRC checked, and only when all are whole are
// they moved into place (the `write_last` entry last). Every entry lands or none does: a refused
// archive, a bad CRC, a cancel or a move that fails (the files it replaced are put back) leave
// the folder as it was. Entries land on existing files and folders whose names differ only in
// letter case.
std::unique_ptr<Job> StartExtraction(const std::filesystem::path& archive,
                                     const std::filesystem::path& folder,
                                     const std::string& write_last, const ExtractLimits& limits);

class ZipUnpacker final : public Unpacker {
 public:
  explicit ZipUnpacker(ExtractLimits limits = {}) : limits_(limits) {}
  std::unique_ptr<Job> Unpack(const std::filesystem::path& archive,
                              const std::filesystem::path& folder,
                              const std::string& write_last) override {
    return StartExtraction(archive, folder, write_last, limits_);
  }

 private:
  ExtractLimits limits_;
};

}  // namespace wz
