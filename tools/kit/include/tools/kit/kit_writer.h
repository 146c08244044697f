#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/result.h"
#include "tools/kit/course_writer.h"

namespace wz::tools {

inline constexpr uint64_t kDefaultKitSeed = 1;
inline constexpr std::string_view kDefaultKitLanguage = "ENG";

// Writes the whole install into `root`: settings and texts of every language, courses, textures,
// pictures and sounds; Option.ini names `language` (one of the kit's languages). The same seed
// writes the same files. A failure names the first file that could not be written.
Status WriteKit(const std::filesystem::path& root, uint64_t seed, const KitScope& scope = {},
                std::string_view language = kDefaultKitLanguage);

}  // namespace wz::tools
