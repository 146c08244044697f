// The install kit the whole-game cases play in: one club with its first holes, one golfer.
#pragma once

#include <filesystem>
#include <string>

#include "tools/kit/kit_writer.h"

namespace wz {

inline constexpr int kWholeGameShortHole = 5;  // a par 3 of the kit's first club, without water

// Writes the kit into `folder` (emptied first). Returns an empty text, or the first failure.
inline std::string WriteWholeGameKit(const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder);
  return WriteKit(folder, kDefaultKitSeed, KitScope{1, kWholeGameShortHole + 1, 1});
}

}  // namespace wz
