#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "test_support/temp_folder.h"

namespace wz::test {

struct ZipEntry {
  std::string name;  // written as given: hostile names ("../x", "/etc/x", "C:\x") included
  std::string data;
  uint32_t unix_mode = 0;  // with a file type (S_IFLNK ...) it is stored as the entry's attributes
};

// Writes a zip archive of the entries, stored without compression so tests can find and damage
// an entry's bytes. False when libzip refuses.
bool WriteZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries);

// Flips the first byte of the first occurrence of `data` in the file (breaks that entry's CRC).
bool DamageZipData(const std::filesystem::path& path, const std::string& data);

// Every regular file below `folder`, as paths relative to it, sorted.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);
std::string ReadText(const std::filesystem::path& file);

}  // namespace wz::test
