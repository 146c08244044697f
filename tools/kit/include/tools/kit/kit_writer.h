#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "tools/kit/course_writer.h"

namespace wz {

inline constexpr uint64_t kDefaultKitSeed = 1;

// Writes the whole install into `root`: settings and texts, courses, textures, pictures and
// sounds. The same seed writes the same files. Returns an empty text, or the first failure.
std::string WriteKit(const std::filesystem::path& root, uint64_t seed, const KitScope& scope = {});

}  // namespace wz
