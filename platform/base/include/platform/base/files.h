#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace wz {

// Files larger than this are refused by default: no data file of the install comes near it, and a
// corrupt or hostile size must never turn into a huge allocation.
inline constexpr size_t kDefaultMaxFileBytes = size_t{256} << 20;

// Reads a whole file. Empty optional when it cannot be opened or read, or is larger than max_bytes.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                  size_t max_bytes = kDefaultMaxFileBytes);

// Writes a whole file through a temporary in the same folder and a rename, so a reader sees the old
// or the new contents, never a part. Returns false when anything fails (the old file then stays).
bool WriteFileAtomic(const std::filesystem::path& path, std::span<const uint8_t> bytes);
bool WriteFileAtomic(const std::filesystem::path& path, const std::string& text);

}  // namespace wz
